# The browser build of the game: emcc writes hexfit.js + hexfit.wasm + hexfit.data (the packed assets) into
# emcc/; make-site.mjs writes the site from them, our own page and the files that come after the start.
# HEXFIT_WEB_ASSETS names a complete asset folder (the desktop build's, which holds the synthesized sounds).
if(NOT HEXFIT_WEB_ASSETS OR NOT EXISTS "${HEXFIT_WEB_ASSETS}/sounds")
  message(FATAL_ERROR "HEXFIT_WEB_ASSETS must name a built asset folder with its sounds")
endif()
set(web_dir ${PROJECT_SOURCE_DIR}/src/app/web)
set(web_out ${CMAKE_BINARY_DIR}/emcc)
set(web_site ${CMAKE_BINARY_DIR}/site)

set_target_properties(hexfit PROPERTIES EXCLUDE_FROM_ALL ON)
add_executable(hexfit_web_module ${web_dir}/WebMain.cpp ${web_dir}/WebQueries.cpp ${web_dir}/WebBench.cpp
                  ${web_dir}/WebDaily.cpp)
# The bare SDL loop of the benchmarks, for the in-page comparison.
target_include_directories(hexfit_web_module PRIVATE ${PROJECT_SOURCE_DIR}/bench)
target_link_libraries(hexfit_web_module PRIVATE hexfit_app hexfit_warnings)
set_target_properties(hexfit_web_module PROPERTIES OUTPUT_NAME hexfit RUNTIME_OUTPUT_DIRECTORY ${web_out} SUFFIX ".js")
target_link_options(hexfit_web_module PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  --pre-js ${web_dir}/pre.js
  --preload-file ${HEXFIT_WEB_ASSETS}@/assets
  # CMake folds repeated options into one: each exclusion goes whole.
  "SHELL:--exclude-file *.wav"
  # These come after the start (make-site.mjs names them): the Chinese face and the music.
  "SHELL:--exclude-file */DroidSansFallbackFull.ttf"
  "SHELL:--exclude-file */music_*.ogg")
set_property(TARGET hexfit_web_module APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js)
# The site: hashed, precompressed files, the page and its service worker.
find_program(HEXFIT_NODE node REQUIRED)
find_program(HEXFIT_RSVG rsvg-convert REQUIRED)
set(web_settings ${CMAKE_BINARY_DIR}/site-settings.json)
file(WRITE ${web_settings} "{\"emcc\": \"${web_out}\", \"page\": \"${web_dir}/page\", \"art\": \"${PROJECT_SOURCE_DIR}/assets/art/ui\", \"assets\": \"${HEXFIT_WEB_ASSETS}\", \"site\": \"${web_site}\"}\n")
set(web_page_sources ${web_dir}/page/index.html ${web_dir}/page/page.js ${web_dir}/page/sw.js ${web_dir}/make-site.mjs
    ${PROJECT_SOURCE_DIR}/assets/art/ui/logo.svg ${PROJECT_SOURCE_DIR}/assets/art/ui/app_icon.svg)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site.stamp
  COMMAND ${HEXFIT_NODE} ${web_dir}/make-site.mjs ${web_settings}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site.stamp
  DEPENDS hexfit_web_module ${web_page_sources} ${web_settings}
  VERBATIM)
add_custom_target(hexfit_web ALL DEPENDS ${CMAKE_BINARY_DIR}/site.stamp)
