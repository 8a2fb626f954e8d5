# The browser build of the game: hexfit.js + hexfit.wasm + hexfit.data (the packed assets), and our own page.
# HEXFIT_WEB_ASSETS names a complete asset folder (the desktop build's, which holds the synthesized sounds).
if(NOT HEXFIT_WEB_ASSETS OR NOT EXISTS "${HEXFIT_WEB_ASSETS}/sounds")
  message(FATAL_ERROR "HEXFIT_WEB_ASSETS must name a built asset folder with its sounds")
endif()
set(web_dir ${PROJECT_SOURCE_DIR}/src/app/web)
set(web_out ${CMAKE_BINARY_DIR}/site)

set_target_properties(hexfit PROPERTIES EXCLUDE_FROM_ALL ON)
add_executable(hexfit_web ${web_dir}/WebMain.cpp ${web_dir}/WebQueries.cpp ${web_dir}/WebBench.cpp ${web_dir}/WebDaily.cpp)
# The bare SDL loop of the benchmarks, for the in-page comparison.
target_include_directories(hexfit_web PRIVATE ${PROJECT_SOURCE_DIR}/bench)
target_link_libraries(hexfit_web PRIVATE hexfit_app)
set_target_properties(hexfit_web PROPERTIES OUTPUT_NAME hexfit RUNTIME_OUTPUT_DIRECTORY ${web_out} SUFFIX ".js")
target_link_options(hexfit_web PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  --pre-js ${web_dir}/pre.js
  --preload-file ${HEXFIT_WEB_ASSETS}@/assets
  --exclude-file "*.wav")
set_property(TARGET hexfit_web APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js)
# Our own page beside them (emcc's HTML output needs a minifier Debian does not ship).
set(web_page ${web_out}/index.html ${web_out}/page.js)
add_custom_command(OUTPUT ${web_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_out}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_dir}/page/index.html ${web_dir}/page/page.js ${web_out}/
  DEPENDS ${web_dir}/page/index.html ${web_dir}/page/page.js
  VERBATIM)
add_custom_target(hexfit_web_page DEPENDS ${web_page})
add_dependencies(hexfit_web hexfit_web_page)
