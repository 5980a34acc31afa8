include(GoogleTest)

# korvane_add_test(NAME source... LIBS lib... LABEL label...): one test executable a file group;
# ctest lists and runs each case on its own, labelled by the layer it tests.
function(korvane_add_test NAME)
  cmake_parse_arguments(ARG "" "" "LIBS;LABEL" ${ARGN})
  add_executable(${NAME} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main korvane_warnings)
  target_compile_definitions(${NAME} PRIVATE KORVANE_TEST_DATA="${KORVANE_TEST_DATA_DIR}")
  gtest_discover_tests(${NAME}
    DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES NO_PRETTY_TYPES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # The discovered cases are labelled once they are known: PROPERTIES above is one flat list, so a second
  # label would be read as a property name.
  set(LABELS_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_labels.cmake)
  file(WRITE ${LABELS_SCRIPT} "if(${NAME}_TESTS)\n  set_tests_properties(\${${NAME}_TESTS} PROPERTIES LABELS \"${ARG_LABEL}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${LABELS_SCRIPT})
endfunction()
