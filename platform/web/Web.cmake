# The web build of the game: link settings of the verticora executable and
# the `web` target, which assembles build-web/site/ (page, game files,
# manifest, icons, service worker) for any static file server.
function(verticora_configure_app target)
  set(shell ${CMAKE_SOURCE_DIR}/web/shell.html)
  # The content folder is packed into verticora.data at link time.
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS "${shell};${content_files}")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    -sENVIRONMENT=web -sFETCH=1 -lidbfs.js -lopenal
    -sMINIFY_HTML=0 --shell-file ${shell}
    "--preload-file=${CMAKE_SOURCE_DIR}/content@/content")
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_target(web ALL
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/make_site.py $<TARGET_FILE_DIR:${target}>
            ${CMAKE_BINARY_DIR}/site
    DEPENDS ${target} ${CMAKE_SOURCE_DIR}/web/make_site.py ${CMAKE_SOURCE_DIR}/web/make_icons.py
            ${CMAKE_SOURCE_DIR}/web/compress.mjs
            ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
    COMMENT "Assembling the web site in ${CMAKE_BINARY_DIR}/site"
    VERBATIM)
endfunction()
