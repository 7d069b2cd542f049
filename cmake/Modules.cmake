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
  # A test that saves by mistake writes here, never into the player's own save.
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VERTICORA_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${name}")
endfunction()
