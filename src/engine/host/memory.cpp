/*
 * Trims the heap under glibc and does nothing elsewhere.
 */
#include "engine/host/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace morvane::host {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace morvane::host
