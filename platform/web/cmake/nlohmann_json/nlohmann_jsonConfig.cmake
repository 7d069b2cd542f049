# The web build's nlohmann_json package: Debian's headers through the
# private include folder made by WebSetup.cmake.
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${VC_WEB_SYSINC}")
endif()
