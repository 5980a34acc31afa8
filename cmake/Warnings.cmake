# Warnings live in an interface target that every target links privately.
add_library(korvane_warnings INTERFACE)
target_compile_options(korvane_warnings INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports string concatenation in libstdc++ as overlapping memcpy at -O3 (a false positive).
  target_compile_options(korvane_warnings INTERFACE -Wshadow=local -Wno-error=restrict)
else()
  target_compile_options(korvane_warnings INTERFACE -Wshadow-uncaptured-local)
endif()
if(KORVANE_WERROR)
  target_compile_options(korvane_warnings INTERFACE -Werror)
endif()
