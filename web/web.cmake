# The browser build (tools/web.sh): the game's folders as on the desktop, the SDL front end
# without fontconfig (the font comes with the page), and the page's own program. No command
# line, no tests, no benchmarks: those are the desktop's.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image reads PNG through its bundled stb_image here; its package file asks for libpng
# all the same, which this stands in for.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

file(GLOB render_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/render/*.cpp)
list(REMOVE_ITEM render_sources ${PROJECT_SOURCE_DIR}/render/chinese_font.cpp)
add_library(xueba_render STATIC ${render_sources} ${PROJECT_SOURCE_DIR}/web/packaged_font.cpp)
target_include_directories(xueba_render PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(xueba_render PUBLIC xueba_engine SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
  SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)

set(XUEBA_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "The Chinese font the page's font is cut from")
set(XUEBA_WEB_FONT_LICENCE "/usr/share/doc/fonts-wqy-microhei/copyright" CACHE FILEPATH "Its licence")
# The page carries the font cut down to the characters the game can show (tools/web_font.py),
# made again whenever a text changes; a character the font has no glyph for stops the build.
set(web_font ${CMAKE_BINARY_DIR}/wqy-microhei-game.ttf)
set(text_globs ${PROJECT_SOURCE_DIR}/assets/data/*)
foreach(folder engine data services board units skills flow meta items modes scene render web)
  list(APPEND text_globs ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE text_files CONFIGURE_DEPENDS ${text_globs})
add_custom_command(OUTPUT ${web_font}
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/web_font.py ${web_font} --font ${XUEBA_WEB_FONT} --root ${PROJECT_SOURCE_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web_font.py ${XUEBA_WEB_FONT} ${text_files}
  COMMENT "Cutting the page's font down to the game's characters")
add_custom_target(xueba_web_font DEPENDS ${web_font})

file(GLOB web_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.cpp)
list(REMOVE_ITEM web_sources ${PROJECT_SOURCE_DIR}/web/packaged_font.cpp)
# The one helper of the program folder the page uses: the forts as the screen shows them.
add_executable(xueba ${web_sources} ${PROJECT_SOURCE_DIR}/app/bot.cpp)
target_link_libraries(xueba PRIVATE xueba_game xueba_render)
set_target_properties(xueba PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(xueba PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMINIFY_HTML=0 -lidbfs.js
  # SDL2's browser audio calls a helper of emscripten's own library that is only linked when
  # asked for, and the page's WebGL probe returns its text through another; their names
  # start with a dollar sign, which the build's shell quoting mangles.
  @${PROJECT_SOURCE_DIR}/web/audio_link.rsp
  -sEXPORTED_FUNCTIONS=_main,_XuebaWebLook,_XuebaWebSetProgress,_XuebaWebSavesLoaded
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS
  --shell-file ${PROJECT_SOURCE_DIR}/web/shell.html
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/data@/assets/data"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/sounds@/assets/sounds"
  "SHELL:--preload-file ${web_font}@/fonts/wqy-microhei-game.ttf"
  "SHELL:--preload-file ${XUEBA_WEB_FONT_LICENCE}@/fonts/wqy-microhei-copyright.txt")
add_dependencies(xueba xueba_web_font)
# The data package is packed at link time: a changed map, table or sound links again.
file(GLOB_RECURSE packed_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/data/* ${PROJECT_SOURCE_DIR}/assets/sounds/*)
set_property(TARGET xueba APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/shell.html ${PROJECT_SOURCE_DIR}/web/audio_link.rsp
  ${web_font} ${packed_files})
# The font's licence is served beside the page too.
add_custom_command(TARGET xueba POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${XUEBA_WEB_FONT_LICENCE} ${CMAKE_BINARY_DIR}/wqy-microhei-copyright.txt)
