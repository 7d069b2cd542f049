# Included right after project() in the web build (./dev web passes it as
# CMAKE_PROJECT_INCLUDE). Emscripten searches only its own sysroot, and adding
# /usr/include would pull the host's C library headers into emcc; so the
# header-only Debian libraries the code uses (nlohmann JSON, glm) are linked
# into one private folder that every target sees.
set(VC_WEB_SYSINC ${CMAKE_BINARY_DIR}/web-sysinc)
file(MAKE_DIRECTORY ${VC_WEB_SYSINC})
foreach(lib nlohmann glm)
  if(NOT EXISTS ${VC_WEB_SYSINC}/${lib} AND EXISTS /usr/include/${lib})
    file(CREATE_LINK /usr/include/${lib} ${VC_WEB_SYSINC}/${lib} SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM ${VC_WEB_SYSINC})
# find_package(nlohmann_json) finds the stand-in package next to this file.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/nlohmann_json CACHE PATH "" FORCE)
# The JSON loaders report bad files by catching nlohmann's exceptions;
# emcc's default (-fignore-exceptions) would abort on the first corrupt save.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Floating-point to_chars/from_chars, missing from this libc++ (see the header).
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/CharconvFloat.h")
