# The browser build's page: the game as index.html/.js/.wasm/.data, with the manifest, icons,
# hints page and the service worker beside it (included from CMakeLists.txt when EMSCRIPTEN).
set(KORVANE_WEB_FLAGS -fwasm-exceptions)
# EM_ASM blocks name their arguments $0, $1, ...
target_compile_options(korvane_engine PUBLIC ${KORVANE_WEB_FLAGS} -Wno-dollar-in-identifier-extension)
set_target_properties(korvane PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_link_options(korvane PRIVATE
  ${KORVANE_WEB_FLAGS}
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sEXIT_RUNTIME=0
  # SDL's renderer uses plain WebGL: the context is made without turning on every extension the
  # browser offers, which costs the first frame time for nothing.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sMINIFY_HTML=0
  # SDL's browser audio calls these from its JavaScript (a file: the names begin with $).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
  -lidbfs.js
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/korvane_pre.js"
  # Before the first frame only what it reads: the page's own files and the few content files
  # page_content copies out (web/page_content.cpp); the rest of the content is content.data,
  # which the page loads once the first frame is up (web/more_content.cmake).
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/page_first@/content"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/page_content@/page")
# What the page reads in place of the pictures' headers and of the start screen's SVGs
# (web/page_content.cpp): made at build time by the game's own code run in Node.js, which checks
# every picture as the desktop game does at start.
add_executable(korvane_page_content web/page_content.cpp)
target_link_libraries(korvane_page_content PRIVATE korvane_app)
target_link_options(korvane_page_content PRIVATE ${KORVANE_WEB_FLAGS} -sENVIRONMENT=node -sNODERAWFS=1
  -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1 "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page_content_pre.js")
# Node.js itself (the toolchain's emulator line carries an option newer Node.js refuses).
find_program(KORVANE_NODE NAMES node nodejs REQUIRED)
file(GLOB_RECURSE KORVANE_PAGE_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/pictures/*
  ${CMAKE_SOURCE_DIR}/content/scenes/* ${CMAKE_SOURCE_DIR}/content/fonts/*)
set(KORVANE_PAGE_CONTENT ${CMAKE_BINARY_DIR}/page_content)
add_custom_command(OUTPUT ${KORVANE_PAGE_CONTENT}/pictures.index
  COMMAND ${KORVANE_NODE} $<TARGET_FILE:korvane_page_content> ${CMAKE_SOURCE_DIR}/content
          ${CMAKE_BINARY_DIR}/page_content_save ${KORVANE_PAGE_CONTENT} ${CMAKE_BINARY_DIR}/page_first
  DEPENDS korvane_page_content ${KORVANE_PAGE_INPUTS}
  COMMENT "Checking the pictures, writing their index and the start screen's pixels"
  VERBATIM)
# The rest of the content, loaded after the first frame: every content file but those the first
# frame's package holds (and the hints page, served beside the game).
file(GLOB_RECURSE KORVANE_WEB_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/content.js ${CMAKE_BINARY_DIR}/content.data
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DOUT=${CMAKE_BINARY_DIR} -DFIRST=${CMAKE_BINARY_DIR}/page_first
          -DPACKAGER=${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py -P ${CMAKE_SOURCE_DIR}/web/more_content.cmake
  DEPENDS ${KORVANE_PAGE_CONTENT}/pictures.index ${KORVANE_WEB_CONTENT} ${CMAKE_SOURCE_DIR}/web/more_content.cmake
  COMMENT "Packing the content the page loads after its first frame"
  VERBATIM)
add_custom_target(korvane_page_content_files DEPENDS ${KORVANE_PAGE_CONTENT}/pictures.index ${CMAKE_BINARY_DIR}/content.js)
add_dependencies(korvane korvane_page_content_files)
set_property(TARGET korvane APPEND PROPERTY LINK_DEPENDS ${KORVANE_PAGE_CONTENT}/pictures.index)

# The page's own files: a change to any of them makes the page again (the link runs finish.cmake).
file(GLOB KORVANE_WEB_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/icons/*)
set_property(TARGET korvane APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_SOURCE_DIR}/web/korvane_pre.js ${CMAKE_SOURCE_DIR}/web/sw.js.in
  ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_SOURCE_DIR}/web/finish.cmake ${CMAKE_SOURCE_DIR}/web/precompress.sh ${KORVANE_WEB_ICONS})
# The first frame's content is packed at link time: a changed content file links the page again.
set_property(TARGET korvane APPEND PROPERTY LINK_DEPENDS ${KORVANE_WEB_CONTENT})
add_custom_command(TARGET korvane POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DOUT=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/web/finish.cmake
  VERBATIM)

# The bare SDL page the browser test sets beside the game's (bare/index.html): the same page and
# libraries, no game.
add_executable(korvane_bare_page web/bare_page.cpp)
target_compile_options(korvane_bare_page PRIVATE ${KORVANE_WEB_FLAGS} -Wno-dollar-in-identifier-extension)
target_link_libraries(korvane_bare_page PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
set_target_properties(korvane_bare_page PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bare)
target_link_options(korvane_bare_page PRIVATE
  ${KORVANE_WEB_FLAGS} -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/pictures/sprStartBack.svg@/backdrop.svg")
set_property(TARGET korvane_bare_page APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html)
