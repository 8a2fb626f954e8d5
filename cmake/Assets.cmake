# The game reads its assets from <build>/assets: our text assets are copied there, the
# fonts come from Debian's font packages, and generated assets (sounds) are written there
# by their tools (see tools/*/CMakeLists.txt, which add themselves to hexfit_assets).
set(HEXFIT_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(HEXFIT_FONTS
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf)

# The marker by which the game knows its assets folder (engine/AssetLocation.h).
configure_file(${CMAKE_SOURCE_DIR}/cmake/hexfit-assets.txt.in ${CMAKE_BINARY_DIR}/generated/hexfit-assets.txt @ONLY)

add_custom_target(hexfit_assets_copy
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${HEXFIT_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_BINARY_DIR}/generated/hexfit-assets.txt ${HEXFIT_ASSET_DIR}/
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HEXFIT_ASSET_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HEXFIT_FONTS} ${HEXFIT_ASSET_DIR}/fonts/
  COMMENT "Copying assets")
add_custom_target(hexfit_assets ALL DEPENDS hexfit_assets_copy)
