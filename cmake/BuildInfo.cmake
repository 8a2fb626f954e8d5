# BuildInfo.h: the version and the commit the build is made from, for --version. Rewritten at every
# build (only when its content changes), so the commit is the one actually built.
set(HEXFIT_BUILD_INFO_DIR ${CMAKE_BINARY_DIR}/generated)
set(HEXFIT_COMMIT "" CACHE STRING "Commit to report when building outside a git checkout (empty: ask git)")
add_custom_target(hexfit_build_info_write
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DOUT=${HEXFIT_BUILD_INFO_DIR}/BuildInfo.h
    -DVERSION=${PROJECT_VERSION}
    -DCOMMIT=${HEXFIT_COMMIT}
    -P ${CMAKE_SOURCE_DIR}/cmake/WriteBuildInfo.cmake
  BYPRODUCTS ${HEXFIT_BUILD_INFO_DIR}/BuildInfo.h
  COMMENT "Recording version and commit"
  VERBATIM)
add_library(hexfit_build_info INTERFACE)
target_include_directories(hexfit_build_info INTERFACE ${HEXFIT_BUILD_INFO_DIR} ${CMAKE_SOURCE_DIR}/cmake/build-info)
add_dependencies(hexfit_build_info hexfit_build_info_write)
