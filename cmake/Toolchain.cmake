if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Morvane needs clang 19 or newer: GCC 12 miscompiles its coroutines. Use ./play or a preset.")
endif()

option(MORVANE_FUZZ "Instrument for libFuzzer and build the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Layouts name only the options that they need, in the order that reads best. No contraction keeps float results equal
# on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-reorder-init-list -ffp-contract=off)
# The std::stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -Wl,--as-needed)
if(MORVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# With these settings the cache also serves the precompiled header, and other checkouts of the project built without
# it (MORVANE_PRECOMPILE).
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fdebug-compilation-dir=.)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
