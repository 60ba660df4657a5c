// What the thread sanitizer's build (the tsan preset) of every program carries, so that running one needs no settings.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)

// The software graphics driver is not built with the sanitizer, which sees its locks but not what orders its drawing
// threads besides them, and so takes the driver's own handling of its locks for races. Nothing of ours is involved.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:swrast_dri.so\n"; }

#endif
#endif
