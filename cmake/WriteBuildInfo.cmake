# cmake -DSOURCE_DIR= -DOUT= -DVERSION= [-DCOMMIT=] -P WriteBuildInfo.cmake
if(NOT COMMIT)
  find_package(Git QUIET)
  if(GIT_FOUND)
    # The hash alone (no tag names), marked when the working tree has changes.
    execute_process(
      COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --always --dirty=-modified --abbrev=12 --exclude=*
      OUTPUT_VARIABLE COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_result)
    if(NOT git_result EQUAL 0)
      set(COMMIT "")
    endif()
  endif()
endif()
# Only characters a commit name has, so the value cannot break the header.
string(REGEX REPLACE "[^0-9A-Za-z._+-]" "" COMMIT "${COMMIT}")
set(content "#pragma once\n// Written by the build (cmake/WriteBuildInfo.cmake).\n")
string(APPEND content "inline constexpr const char* HEXFIT_VERSION = \"${VERSION}\";\n")
string(APPEND content "// Empty when the sources were not a git checkout.\n")
string(APPEND content "inline constexpr const char* HEXFIT_COMMIT = \"${COMMIT}\";\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${content}")
  file(WRITE ${OUT} "${content}")
endif()
