# verticora_module(NAME DIRS dir... DEPS target...)
# One static library made of every .cpp under the listed folders (or an
# interface library while the folders are still empty).
function(verticora_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${M_DEPS} verticora_options)
    verticora_precompile(${name})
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
# One GoogleTest executable per test folder, its cases registered with CTest.
function(verticora_test_suite name)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${T_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main verticora_options)
  verticora_precompile(${name} <gtest/gtest.h>)
  # A test that saves by mistake writes into its own data folder, never into the player's save.
  set(data_dir ENVIRONMENT "VERTICORA_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${name}")
  # Three registrations, one CTest label each: suites whose name ends in "Long" are the long checks
  # (label long, `./dev long`, outside the default run); the suites listed in VERTICORA_NOSAN_SUITES
  # (label nosan) run in the default run only; the rest run in both.
  set(long "*Long.*:*Long/*")
  set(nosan "")
  foreach(suite ${VERTICORA_NOSAN_SUITES})
    string(APPEND nosan "${suite}.*:*/${suite}.*:")
  endforeach()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
    TEST_FILTER "-${nosan}${long}" PROPERTIES ${data_dir})
  if(nosan)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
      TEST_FILTER "${nosan}-${long}" PROPERTIES LABELS nosan ${data_dir})
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
    TEST_FILTER "${long}" PROPERTIES LABELS long ${data_dir})
endfunction()

# verticora_precompile(TARGET header...)
# With VERTICORA_PCH, the standard and engine headers nearly every file includes (and the
# extra ones given) are parsed once per target instead of once per file. The sanitizer and web
# builds use it; the default build, without it, still catches a file that forgets an include.
function(verticora_precompile target)
  if(VERTICORA_PCH)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <cmath> <cstdint> <functional> <map> <memory> <string> <string_view> <vector>
      "${CMAKE_SOURCE_DIR}/engine/Json.h" "${CMAKE_SOURCE_DIR}/engine/GameObject.h" "${CMAKE_SOURCE_DIR}/engine/Log.h"
      ${ARGN})
  endif()
endfunction()
