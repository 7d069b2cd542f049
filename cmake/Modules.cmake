# verticora_module(NAME [UNITY] DIRS dir... DEPS target...)
# One static library made of every .cpp under the listed folders (or an
# interface library while the folders are still empty). UNITY compiles its files in batches of 16
# (CMake's unity build, every build): the headers and inline code they share are parsed and
# generated once per batch. Only folders whose files keep their file-local names apart (a
# helper in an anonymous namespace named like one of another file's collides in a batch) take it.
function(verticora_module name)
  cmake_parse_arguments(M "UNITY" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${M_DEPS} verticora_options)
    verticora_precompile(${name})
    if(M_UNITY)
      verticora_unity(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${M_DEPS} verticora_options)
  endif()
endfunction()

# A folder that needs its own build logic (GL, platform backends) brings a
# CMakeLists.txt defining TARGET; otherwise it is a plain module.
macro(verticora_subdir_or_module dir target)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  else()
    verticora_module(${target} DIRS ${dir} ${ARGN})
  endif()
endmacro()

# verticora_test_suite(NAME DIRS dir... DEPS target...)
# The GoogleTest executables of the test folders, their cases registered with CTest. Which run a
# case belongs to (README, "Tests and CI"):
# - a suite whose name ends in "Long" is labelled long (`./dev long`, outside the default run);
# - a file named *ScreenshotTest.cpp (pictures of whole scenes), or any file with a line
#   "// ci: nosan", holds nosan suites: they run in the default run only, and go into a second
#   executable, NAME_nosan, that the sanitizer build does not compile at all; a line "// ci: san"
#   keeps a picture file in the sanitizer run (the renderer's own read-back);
# - everything else runs in both.
function(verticora_test_suite name)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  set(san_srcs)
  set(nosan_srcs)
  foreach(d ${T_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${d}/*.cpp)
    foreach(f ${s})
      get_filename_component(file_name ${f} NAME)
      file(STRINGS ${f} mark REGEX "^// ci: (san|nosan)( |$)" LIMIT_COUNT 1)
      if(mark MATCHES "^// ci: nosan" OR (file_name MATCHES "ScreenshotTest\\.cpp$" AND NOT mark MATCHES "^// ci: san"))
        list(APPEND nosan_srcs ${f})
      else()
        list(APPEND san_srcs ${f})
      endif()
    endforeach()
  endforeach()
  if(san_srcs)
    verticora_test_executable(${name} "" ${san_srcs} DEPS ${T_DEPS})
  endif()
  if(nosan_srcs AND NOT VERTICORA_SANITIZE)
    verticora_test_executable(${name}_nosan nosan ${nosan_srcs} DEPS ${T_DEPS})
  endif()
endfunction()

# verticora_test_executable(NAME LABEL source... DEPS target...)
# One GoogleTest executable; its cases get LABEL (may be empty), those of suites ending in "Long"
# the label long instead.
function(verticora_test_executable name label)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main verticora_options)
  verticora_precompile(${name} <gtest/gtest.h>)
  # A test that saves by mistake writes into its own data folder, never into the player's save.
  set(data_dir ENVIRONMENT "VERTICORA_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${name}")
  set(long "*Long.*:*Long/*")
  set(labels)
  if(label)
    set(labels LABELS ${label})
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
    TEST_FILTER "-${long}" PROPERTIES ${labels} ${data_dir})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
    TEST_FILTER "${long}" PROPERTIES LABELS long ${data_dir})
endfunction()

# verticora_precompile(TARGET header...)
# With VERTICORA_PCH, the standard and engine headers nearly every file includes (and the
# extra ones given) are parsed once instead of once per file. Every preset and the web
# build use it (a third of the desktop build's time was parsing them); a file that forgets one of
# these includes still compiles there, and only the fuzz build (tests/fuzz, no precompiled
# headers) would notice it in the sources it compiles. Every target is compiled with the same flags
# (verticora_options), so the first library's precompiled header serves every library and the
# first test suite's (the same headers and GoogleTest's) every test suite: compiling one costs
# about as much as a large source file, and there were two dozen.
function(verticora_precompile target)
  if(VERTICORA_PCH)
    if(ARGN)
      set(kind tests)
    else()
      set(kind libraries)
    endif()
    get_property(owner GLOBAL PROPERTY verticora_pch_${kind})
    if(owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
      target_precompile_headers(${target} PRIVATE
        <algorithm> <cmath> <cstdint> <functional> <map> <memory> <string> <string_view> <vector>
        "${CMAKE_SOURCE_DIR}/engine/Json.h" "${CMAKE_SOURCE_DIR}/engine/GameObject.h" "${CMAKE_SOURCE_DIR}/engine/Log.h"
        ${ARGN})
      set_property(GLOBAL PROPERTY verticora_pch_${kind} ${target})
    endif()
  endif()
endfunction()

# verticora_unity(TARGET): the target's files compiled in batches of 16 (verticora_module, UNITY).
function(verticora_unity target)
  if(VERTICORA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    # GCC takes a batch's included sources for headers: a lambda kept in a coroutine's frame
    # there reads as a type "with no linkage" in a field, which it warns about only in batches.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
