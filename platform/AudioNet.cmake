# Libraries of the shared backends in platform/audio (OpenAL) and
# platform/net (libcurl on the desktop, emscripten_fetch on the web).
if(EMSCRIPTEN)
  target_link_options(vc_platform PUBLIC -lopenal -sFETCH=1)
else()
  find_package(OpenAL REQUIRED)
  find_package(CURL REQUIRED)
  target_include_directories(vc_platform SYSTEM PRIVATE ${OPENAL_INCLUDE_DIR})
  target_link_libraries(vc_platform PUBLIC ${OPENAL_LIBRARY} CURL::libcurl)
endif()
