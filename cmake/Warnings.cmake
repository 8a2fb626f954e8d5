# The warnings our own code is compiled with: every target of the project links hexfit_warnings (PRIVATE), so
# nothing else built here (the browser's libraries, a fetched test framework) inherits them.
add_library(hexfit_warnings INTERFACE)
target_compile_options(hexfit_warnings INTERFACE -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports impossible sizes inside libstdc++'s own string and vector code once it is inlined at
  # -O2; the sanitizer build checks the real accesses instead.
  target_compile_options(hexfit_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds
                                                   -Wno-free-nonheap-object)
endif()
if(HEXFIT_WERROR)
  target_compile_options(hexfit_warnings INTERFACE -Werror)
endif()
