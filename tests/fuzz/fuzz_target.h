#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A fuzz target takes any bytes, and must neither crash, hang nor trip a sanitizer on any of them. Each one is built
// twice: alone with libFuzzer (the "fuzz" preset), and into the tests, which run it over its saved cases and a short
// seeded run of mutations of them.
namespace morvane::fuzz {

using Target = void (*)(std::string_view bytes);

struct Registered {
  const char* name;
  Target target;
};

std::vector<Registered>& Targets();

struct Registration {
  Registration(const char* name, Target target) { Targets().push_back({name, target}); }
};

// Gives a target the stores, folders and settings of a fresh player, once per process.
void Prepare();

}  // namespace morvane::fuzz

#ifdef MORVANE_FUZZ_MAIN
#define MORVANE_FUZZ_TARGET(name, function)                                 \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {                      \
    morvane::fuzz::Prepare();                                               \
    return 0;                                                               \
  }                                                                         \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
    function(std::string_view(reinterpret_cast<const char*>(data), size));  \
    return 0;                                                               \
  }
#else
// One target in each file.
#define MORVANE_FUZZ_TARGET(name, function)                       \
  namespace {                                                     \
  const morvane::fuzz::Registration registration(name, function); \
  }
#endif
