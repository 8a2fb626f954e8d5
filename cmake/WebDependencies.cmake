# The browser build's libraries, from the prefix that scripts/web-deps fills (HEXFIT_WEB_PREFIX), under
# the names the desktop build finds them by. No emscripten port is used: those download at build time.
if(NOT HEXFIT_WEB_PREFIX OR NOT EXISTS "${HEXFIT_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HEXFIT_WEB_PREFIX must name the folder scripts/web-deps printed")
endif()
set(web_lib "${HEXFIT_WEB_PREFIX}/lib")
set(web_include "${HEXFIT_WEB_PREFIX}/include")

include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
# Exceptions are off by default in emscripten; the game uses them.
add_compile_options(-fexceptions)
# Its clang 14 takes the standard coroutines through the experimental names (web-include/coroutine).
target_compile_options(hexfit_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

function(hexfit_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${web_include}")
  foreach(lib ${ARGN})
    # Full paths: emcc would turn -lSDL2_mixer into its downloading port.
    set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_LIBRARIES "${web_lib}/lib${lib}.a")
  endforeach()
endfunction()

hexfit_web_library(SDL2::SDL2 SDL2)
# Plain -I, not -isystem: SDL2's folder must come before emscripten's own SDL 1.2 headers.
set_target_properties(SDL2::SDL2 PROPERTIES SYSTEM OFF)
set_property(TARGET SDL2::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${web_include}/SDL2")
# SDL's audio back-end needs two of emscripten's JavaScript helpers that its port would add (the @file
# form, since CMake doubles the $ of the inline form).
file(WRITE "${CMAKE_BINARY_DIR}/sdl-library-funcs.txt" "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
set_property(TARGET SDL2::SDL2 APPEND PROPERTY INTERFACE_LINK_OPTIONS "@${CMAKE_BINARY_DIR}/sdl-library-funcs.txt")
hexfit_web_library(PkgConfig::SDL2_EXTRA SDL2_image SDL2_ttf freetype SDL2_mixer)
set_property(TARGET PkgConfig::SDL2_EXTRA APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${web_include}/SDL2")
hexfit_web_library(SQLite::SQLite3 sqlite3)
# Stored data lives on an IndexedDB-backed folder.
set_property(TARGET SQLite::SQLite3 APPEND PROPERTY INTERFACE_LINK_OPTIONS "-lidbfs.js")
hexfit_web_library(fmt::fmt fmt)
hexfit_web_library(nlohmann_json::nlohmann_json)
hexfit_web_library(glm::glm)
hexfit_web_library(CLI11::CLI11)
# The browser's fetch takes libcurl's place (services/web/HttpFetchWeb.cpp).
hexfit_web_library(CURL::libcurl)
set_property(TARGET CURL::libcurl APPEND PROPERTY INTERFACE_LINK_OPTIONS "-sFETCH=1")
# No threads: the game runs on the page's one thread.
hexfit_web_library(Threads::Threads)
