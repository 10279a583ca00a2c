# Flags, and the functions that declare a layer, a program and the tests.

option(VYR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  # The settings let ccache work with precompiled headers, and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# No contraction: float sums must come out the same on every machine.
add_compile_options(-O1 -g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-maybe-uninitialized -D_GLIBCXX_ASSERTIONS)
if(VYR_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -Og -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
endif()

set(standard_headers <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h>)

function(vyr_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC src)
  target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
  if(name MATCHES "platform|common")
    target_precompile_headers(${name} PRIVATE ${standard_headers})
  else()
    target_precompile_headers(${name} REUSE_FROM common)
  endif()
endfunction()

function(vyr_program name pattern)
  cmake_parse_arguments(arg "" "" LIBRARIES ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE tools)
  target_link_libraries(${name} PRIVATE app ${arg_LIBRARIES})
  if(NOT arg_LIBRARIES)
    target_precompile_headers(${name} REUSE_FROM common)
  endif()
endfunction()

function(vyr_tests name)
  vyr_program(${name} ${ARGN})
  target_include_directories(${name} PRIVATE tests)
  target_compile_options(${name} PRIVATE -O0)
  target_precompile_headers(${name} PRIVATE ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
endfunction()
