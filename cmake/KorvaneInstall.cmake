# Installs the libraries, their headers, the korvane tool and its man page, and the files that let
# another project use them: find_package(Korvane 1.1 REQUIRED [COMPONENTS qt]) with the targets
# Korvane::runtime ... Korvane::tooling, Korvane::qt and Korvane::qtwidgets, or pkg-config korvane /
# korvane-qt.
#
# Headers keep the paths the code includes them by (<korvane/platform/runtime/SysUtils.h>), under
# <prefix>/include; internal headers (named *_p.h) are the libraries' own and are not installed. Shared builds (BUILD_SHARED_LIBS) export every symbol: the libraries keep
# the compiler's default visibility, as the classes cross library boundaries through their vtables,
# RTTI and the class registry.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KORVANE_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR})
set(KORVANE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Korvane)

# Target name => source folder of its headers (- for none).
set(KORVANE_LIBRARIES
    korvane_runtime korvane/platform/runtime
    korvane_components korvane/platform/components
    korvane_controls korvane/platform/controls
    korvane_designer korvane/platform/designer
    korvane_platform -
    korvane_expression korvane/expression
    korvane_validation korvane/validation
    korvane_design korvane/design
    korvane_package korvane/package)
if(TARGET korvane_tooling)
  list(APPEND KORVANE_LIBRARIES korvane_tooling korvane/tooling)
endif()
set(KORVANE_QT_LIBRARIES)
if(TARGET korvane_qt)
  set(KORVANE_QT_LIBRARIES korvane_qt korvane/platform/qt)
endif()
if(TARGET korvane_qtwidgets)
  list(APPEND KORVANE_QT_LIBRARIES korvane_qtwidgets korvane/qtwidgets)
endif()

function(korvane_install_libraries EXPORT_SET)
  set(PAIRS ${ARGN})
  while(PAIRS)
    list(POP_FRONT PAIRS TARGET FOLDER)
    # korvane_warnings is the build's own: an installed static library asks its users for none of it.
    get_target_property(LINKS ${TARGET} INTERFACE_LINK_LIBRARIES)
    if(LINKS)
      list(TRANSFORM LINKS REPLACE "^\\$<LINK_ONLY:korvane_warnings>$" "$<LINK_ONLY:$<BUILD_INTERFACE:korvane_warnings>>")
      set_target_properties(${TARGET} PROPERTIES INTERFACE_LINK_LIBRARIES "${LINKS}")
    endif()
    string(REPLACE "korvane_" "" SHORT ${TARGET})
    set_target_properties(${TARGET} PROPERTIES EXPORT_NAME ${SHORT})
    get_target_property(TYPE ${TARGET} TYPE)
    if(NOT TYPE STREQUAL "INTERFACE_LIBRARY")
      # A shared library finds the ones below it beside itself, wherever the prefix is.
      set_target_properties(${TARGET} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                                 INSTALL_RPATH "$ORIGIN")
    endif()
    install(TARGETS ${TARGET} EXPORT ${EXPORT_SET}
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
            INCLUDES DESTINATION ${KORVANE_INCLUDE_DIR})
    if(NOT FOLDER STREQUAL "-")
      install(DIRECTORY ${PROJECT_SOURCE_DIR}/${FOLDER}/ DESTINATION ${KORVANE_INCLUDE_DIR}/${FOLDER}
              FILES_MATCHING PATTERN "*.h" PATTERN "*_p.h" EXCLUDE)
    endif()
  endwhile()
endfunction()

korvane_install_libraries(KorvaneTargets ${KORVANE_LIBRARIES})
install(FILES ${KORVANE_GENERATED_INCLUDE}/korvane/package/Version.h DESTINATION ${KORVANE_INCLUDE_DIR}/korvane/package)
install(EXPORT KorvaneTargets NAMESPACE Korvane:: DESTINATION ${KORVANE_CMAKE_DIR})
if(KORVANE_QT_LIBRARIES)
  korvane_install_libraries(KorvaneQtTargets ${KORVANE_QT_LIBRARIES})
  install(EXPORT KorvaneQtTargets NAMESPACE Korvane:: DESTINATION ${KORVANE_CMAKE_DIR})
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KorvaneConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/KorvaneConfig.cmake INSTALL_DESTINATION ${KORVANE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KorvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KorvaneConfig.cmake ${PROJECT_BINARY_DIR}/KorvaneConfigVersion.cmake
        DESTINATION ${KORVANE_CMAKE_DIR})

# pkg-config: the prefix is found from the file's own place (an install may be moved or use --prefix);
# static libraries are listed top layer first, as the linker needs them.
file(RELATIVE_PATH KORVANE_PC_TO_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
set(KORVANE_PC_LIBS "-lkorvane_package -lkorvane_design -lkorvane_validation -lkorvane_expression")
string(APPEND KORVANE_PC_LIBS " -lkorvane_designer -lkorvane_controls -lkorvane_components -lkorvane_runtime")
if(TARGET korvane_tooling)
  string(PREPEND KORVANE_PC_LIBS "-lkorvane_tooling ")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/korvane.pc.in ${PROJECT_BINARY_DIR}/korvane.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/korvane.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(KORVANE_QT_LIBRARIES)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/korvane-qt.pc.in ${PROJECT_BINARY_DIR}/korvane-qt.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/korvane-qt.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

if(TARGET korvane)
  set_target_properties(korvane PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
  install(TARGETS korvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The tool's window system plugin, where the tool looks for it ($ORIGIN/../lib/korvane); in a shared
  # build it finds the Qt backend's library one folder up.
  if(TARGET korvane_gui)
    set_target_properties(korvane_gui PROPERTIES INSTALL_RPATH "$ORIGIN/..")
    install(TARGETS korvane_gui LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/korvane)
  endif()
  # The man page comes from the tool's own help, made again whenever the tool is.
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/korvane.1
                     COMMAND sh -c "\"$1\" help --man > \"$2\"" sh $<TARGET_FILE:korvane> ${PROJECT_BINARY_DIR}/korvane.1
                     DEPENDS korvane VERBATIM)
  add_custom_target(korvane_man ALL DEPENDS ${PROJECT_BINARY_DIR}/korvane.1)
  install(FILES ${PROJECT_BINARY_DIR}/korvane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
