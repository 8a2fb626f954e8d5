# cmake --install: the game and its tools in bin/, the assets in share/hexfit/ (the game finds them
# from its own folder, see engine/AssetLocation.h), a menu entry with icons and AppStream metainfo;
# cpack -G DEB turns the same tree into a Debian package.
include(GNUInstallDirs)

set(HEXFIT_HOMEPAGE_URL "https://hexfit.example/" CACHE STRING "Home page named in the AppStream metainfo")
set(HEXFIT_SCREENSHOTS_URL "${HEXFIT_HOMEPAGE_URL}screenshots/" CACHE STRING
    "Where the AppStream screenshots (docs/screenshots/*.png) are published")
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

configure_file(${CMAKE_SOURCE_DIR}/desktop/hexfit.desktop.in ${HEXFIT_DESKTOP_DIR}/hexfit.desktop @ONLY)
set(HEXFIT_METAINFO_SCREENSHOTS "")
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
  string(APPEND HEXFIT_METAINFO_SCREENSHOTS
    "    <screenshot type=\"${kind}\">\n"
    "      <caption>${caption}</caption>\n"
    "      <image type=\"source\" width=\"540\" height=\"960\">${HEXFIT_SCREENSHOTS_URL}${file}.png</image>\n"
    "    </screenshot>\n")
  set(kind extra)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/desktop/com.hexfit.puzzle.metainfo.xml.in
               ${HEXFIT_DESKTOP_DIR}/com.hexfit.puzzle.metainfo.xml @ONLY)

set(HEXFIT_INSTALLED_PROGRAMS hexfit hexfit-levels hexfit-save)
install(TARGETS ${HEXFIT_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# What scripts/run builds and the package holds: the game, its tools, the assets and the icons.
add_custom_target(game_and_tools)
add_dependencies(game_and_tools ${HEXFIT_INSTALLED_PROGRAMS} hexfit-soundgen hexfit-artpreview hexfit_assets hexfit_icons)

set(HEXFIT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/hexfit)
# The built assets, minus the fonts: those are links to Debian's font packages (declared below).
install(DIRECTORY ${HEXFIT_ASSET_DIR}/ DESTINATION ${HEXFIT_INSTALL_DATADIR} PATTERN fonts EXCLUDE)
set(font_links)
file(MAKE_DIRECTORY ${HEXFIT_DESKTOP_DIR}/fonts)
foreach(font ${HEXFIT_FONTS})
  get_filename_component(name ${font} NAME)
  file(CREATE_LINK ${font} ${HEXFIT_DESKTOP_DIR}/fonts/${name} SYMBOLIC)
  list(APPEND font_links ${HEXFIT_DESKTOP_DIR}/fonts/${name})
endforeach()
install(FILES ${font_links} DESTINATION ${HEXFIT_INSTALL_DATADIR}/fonts)

install(FILES ${HEXFIT_DESKTOP_DIR}/hexfit.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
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
set(CPACK_PACKAGE_DESCRIPTION
    "Drag hexagonal pieces from the tray onto the board until every cell is covered. Four worlds of 60 levels, with hints, keys and chests, rooms, score, a daily gift and achievements, in six languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HEXFIT_HOMEPAGE_URL})
# Library dependencies from the binaries themselves; by hand the fonts the links above point to and the
# libraries the game opens when first needed (libcurl: CURLOPT_PROTOCOLS_STR came with 7.85).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-dejavu-core, fonts-droid-fallback, libcurl4 (>= 7.85.0)")
# The long-absence reminder runs notify-send from a user systemd timer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin")
set(CPACK_STRIP_FILES ON)
include(CPack)
