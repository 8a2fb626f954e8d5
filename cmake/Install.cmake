# cmake --install: the game and its tools in bin/, the assets in share/hexfit/ (the game finds them
# from its own folder, see engine/AssetLocation.h), a menu entry with icons and AppStream metainfo;
# cpack -G DEB turns the same tree into a Debian package.
include(GNUInstallDirs)

# A real release names its addresses; without them the metainfo and the package leave them out.
set(HEXFIT_HOMEPAGE_URL "" CACHE STRING "Home page named in the AppStream metainfo and the package (empty: none)")
set(HEXFIT_SCREENSHOTS_URL "" CACHE STRING
    "Where the AppStream screenshots (docs/screenshots/*.png) are published (empty: none listed)")
set(HEXFIT_ICON_SIZES 16 24 32 48 64 128 256 512)
set(HEXFIT_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/art/ui/app_icon.svg)
set(HEXFIT_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)

# The menu icons, rendered from our SVG by our own art tool.
set(icon_files)
foreach(size ${HEXFIT_ICON_SIZES})
  set(png ${HEXFIT_DESKTOP_DIR}/icons/${size}x${size}/hexfit.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HEXFIT_DESKTOP_DIR}/icons/${size}x${size}
    COMMAND hexfit-artpreview --render ${HEXFIT_ICON_SVG} --size ${size} --output ${png}
    DEPENDS hexfit-artpreview ${HEXFIT_ICON_SVG}
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND icon_files ${png})
endforeach()
add_custom_target(hexfit_icons ALL DEPENDS ${icon_files})

set(HEXFIT_METAINFO_SCREENSHOTS "")
set(HEXFIT_METAINFO_HOMEPAGE "")
if(HEXFIT_HOMEPAGE_URL)
  set(HEXFIT_METAINFO_HOMEPAGE "  <url type=\"homepage\">${HEXFIT_HOMEPAGE_URL}</url>\n")
endif()
set(kind default)
foreach(shot "home|The home screen" "level|A level: every cell of the board to be covered"
             "worlds|Four worlds of 60 levels" "levels|Choosing a level" "room|A room to decorate"
             "shop|Hints and boosters")
  string(REPLACE "|" ";" shot "${shot}")
  list(GET shot 0 file)
  list(GET shot 1 caption)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/docs/screenshots/${file}.png)
    message(FATAL_ERROR "the metainfo names docs/screenshots/${file}.png, which is missing")
  endif()
  if(NOT HEXFIT_SCREENSHOTS_URL)
    continue()
  endif()
  string(APPEND HEXFIT_METAINFO_SCREENSHOTS
    "    <screenshot type=\"${kind}\">\n"
    "      <caption>${caption}</caption>\n"
    "      <image type=\"source\" width=\"540\" height=\"960\">${HEXFIT_SCREENSHOTS_URL}${file}.png</image>\n"
    "    </screenshot>\n")
  set(kind extra)
endforeach()
if(HEXFIT_METAINFO_SCREENSHOTS)
  set(HEXFIT_METAINFO_SCREENSHOTS "  <screenshots>\n${HEXFIT_METAINFO_SCREENSHOTS}  </screenshots>\n")
endif()
configure_file(${CMAKE_SOURCE_DIR}/desktop/com.hexfit.puzzle.metainfo.xml.in
               ${HEXFIT_DESKTOP_DIR}/com.hexfit.puzzle.metainfo.xml @ONLY)

set(HEXFIT_INSTALLED_PROGRAMS hexfit hexfit-levels hexfit-save)
# Debian keeps games in /usr/games; the game finds its data from there as from bin/ (../share/hexfit).
set(HEXFIT_INSTALL_GAMESDIR games CACHE STRING "Folder of the installed programs, below the prefix")
install(TARGETS ${HEXFIT_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${HEXFIT_INSTALL_GAMESDIR})
# A stripped install (the package) also drops the compiler's version stamp (.comment), as Debian's packages do.
foreach(program ${HEXFIT_INSTALLED_PROGRAMS})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${HEXFIT_INSTALL_GAMESDIR}/${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# Manual pages (section 6 for the game, 1 for its tools), changelog and copyright, compressed as Debian wants.
set(HEXFIT_DOC_FILES)
foreach(page hexfit.6 hexfit-levels.1 hexfit-save.1 changelog)
  if(page STREQUAL changelog)
    set(source ${CMAKE_SOURCE_DIR}/desktop/changelog)
  else()
    set(source ${CMAKE_SOURCE_DIR}/desktop/man/${page})
  endif()
  set(packed ${HEXFIT_DESKTOP_DIR}/${page}.gz)
  add_custom_command(OUTPUT ${packed}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${packed}
    DEPENDS ${source}
    COMMENT "Compressing ${page}"
    VERBATIM)
  list(APPEND HEXFIT_DOC_FILES ${packed})
endforeach()
add_custom_target(hexfit_docs ALL DEPENDS ${HEXFIT_DOC_FILES})
install(FILES ${HEXFIT_DESKTOP_DIR}/hexfit.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${HEXFIT_DESKTOP_DIR}/hexfit-levels.1.gz ${HEXFIT_DESKTOP_DIR}/hexfit-save.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${HEXFIT_DESKTOP_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/desktop/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What scripts/run builds and the package holds: the game, its tools, the assets and the icons.
add_custom_target(game_and_tools)
add_dependencies(game_and_tools ${HEXFIT_INSTALLED_PROGRAMS} hexfit-soundgen hexfit-artpreview hexfit_assets hexfit_icons
                 hexfit_docs)

set(HEXFIT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/hexfit)
# The built assets, minus the fonts (links to Debian's font packages, declared below) and the translators'
# README, which is for the source tree.
install(DIRECTORY ${HEXFIT_ASSET_DIR}/ DESTINATION ${HEXFIT_INSTALL_DATADIR} PATTERN fonts EXCLUDE
        PATTERN localization/README.md EXCLUDE)
# The links are relative (as Debian wants), made at install time from wherever the prefix is.
foreach(font ${HEXFIT_FONTS})
  get_filename_component(name ${font} NAME)
  install(CODE "
    set(folder \"\${CMAKE_INSTALL_PREFIX}/${HEXFIT_INSTALL_DATADIR}/fonts\")
    file(RELATIVE_PATH target \"\${folder}\" \"${font}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${folder}/${name}\" SYMBOLIC)
    message(STATUS \"Link: \$ENV{DESTDIR}\${folder}/${name} -> \${target}\")")
endforeach()

# The menu entry starts the game by its installed path: games/ is not on every PATH (a user install).
install(CODE "
  set(HEXFIT_EXEC \"\${CMAKE_INSTALL_PREFIX}/${HEXFIT_INSTALL_GAMESDIR}/hexfit\")
  configure_file(\"${CMAKE_SOURCE_DIR}/desktop/hexfit.desktop.in\" \"${HEXFIT_DESKTOP_DIR}/hexfit.desktop\" @ONLY)
  file(INSTALL \"${HEXFIT_DESKTOP_DIR}/hexfit.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")")
install(FILES ${HEXFIT_DESKTOP_DIR}/com.hexfit.puzzle.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${HEXFIT_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME hexfit.svg)
foreach(size ${HEXFIT_ICON_SIZES})
  install(FILES ${HEXFIT_DESKTOP_DIR}/icons/${size}x${size}/hexfit.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexfit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Hexfit makers <games@hexfit.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hex piece puzzle game")
# CPack puts the summary above this long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Drag hexagonal pieces from the tray onto the board until every cell is
covered. Four worlds of 60 levels, with hints, keys and chests, rooms,
score, a daily gift and achievements, in six languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
if(HEXFIT_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HEXFIT_HOMEPAGE_URL})
endif()
# Library dependencies from the binaries themselves; by hand the fonts the links above point to and the
# libraries the game opens when first needed (libcurl: CURLOPT_PROTOCOLS_STR came with 7.85; SDL2_mixer:
# Mix_MusicDuration came with 2.6; libnotify).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-dejavu-core, fonts-droid-fallback, libcurl4 (>= 7.85.0), libsdl2-mixer-2.0-0 (>= 2.6.0), libnotify4")
# The long-absence reminder runs notify-send from a user systemd timer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin")
set(CPACK_STRIP_FILES ON)
include(CPack)
