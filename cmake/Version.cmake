# The project version, handed to the code as <korvane/package/Version.h> (installed with the package's headers).
set(KORVANE_GENERATED_INCLUDE ${PROJECT_BINARY_DIR}/generated/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${KORVANE_GENERATED_INCLUDE}/korvane/package/Version.h @ONLY)
