set(MORVANE_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp>)

# What every target shares: the include root and the precompiled header.
add_library(morvane_common INTERFACE)
target_include_directories(morvane_common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(morvane_common INTERFACE fmt::fmt Threads::Threads)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(morvane_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(morvane_precompiled PRIVATE morvane_common)
# A precompiled header records the absolute path of its checkout, so the compiler cache cannot share it, nor any file
# built with it, between checkouts: turn it off for a second checkout of a machine whose cache is warm. The same
# headers are then included into every file by name, so that both builds see the same declarations.
option(MORVANE_PRECOMPILE "Precompile the standard headers" ON)

# Gives a target the headers (a list) or those of another target (REUSE_FROM other).
function(morvane_precompile target)
  if(ARGV1 STREQUAL "REUSE_FROM")
    if(MORVANE_PRECOMPILE)
      target_precompile_headers(${target} REUSE_FROM ${ARGV2})
    else()
      target_compile_options(${target} PRIVATE -include ${CMAKE_BINARY_DIR}/included/${ARGV2}.h)
    endif()
  elseif(MORVANE_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  else()
    list(TRANSFORM ARGN PREPEND "#include ")
    list(JOIN ARGN "\n" lines)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/included/${target}.h CONTENT "#pragma once\n${lines}\n")
    target_compile_options(${target} PRIVATE -include ${CMAKE_BINARY_DIR}/included/${target}.h)
  endif()
endfunction()
morvane_precompile(morvane_precompiled ${MORVANE_STANDARD_HEADERS})

# The whole game but for main(). Its folders call each other, so they are linked as objects rather than archives.
add_library(morvane_game INTERFACE)
target_link_libraries(morvane_game INTERFACE morvane_common)

# Makes the target morvane_<folder> of every source under src/<folder>.
function(morvane_module folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(morvane_${folder} OBJECT ${sources})
  target_link_libraries(morvane_${folder} PRIVATE morvane_common)
  morvane_precompile(morvane_${folder} REUSE_FROM morvane_precompiled)
  target_sources(morvane_game INTERFACE $<TARGET_OBJECTS:morvane_${folder}>)
endfunction()
