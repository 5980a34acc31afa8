include(GoogleTest)

# Where the tests write their temporary files: the build tree.
set(KORVANE_TEST_TMP ${PROJECT_BINARY_DIR}/test-tmp)
file(MAKE_DIRECTORY ${KORVANE_TEST_TMP})

# korvane_add_test(NAME source... LIBS lib... LABEL label...): one test executable a file group;
# ctest lists and runs each case on its own, labelled by the layer it tests.
function(korvane_add_test NAME)
  cmake_parse_arguments(ARG "" "" "LIBS;LABEL" ${ARGN})
  add_executable(${NAME} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main korvane_warnings)
  target_compile_definitions(${NAME} PRIVATE KORVANE_TEST_DATA="${KORVANE_TEST_DATA_DIR}")
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES NO_PRETTY_TYPES)
  # The discovered cases get their labels and environment once they are known (gtest_discover_tests'
  # PROPERTIES is one flat list, so a second label would be read as a property name). Temporary files go
  # to the build tree, never elsewhere.
  set(ENV_LIST "QT_QPA_PLATFORM=offscreen;TMPDIR=${KORVANE_TEST_TMP};TEST_TMPDIR=${KORVANE_TEST_TMP}")
  set(LABELS_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_labels.cmake)
  file(WRITE ${LABELS_SCRIPT} "if(${NAME}_TESTS)\n  set_tests_properties(\${${NAME}_TESTS} PROPERTIES LABELS \"${ARG_LABEL}\" ENVIRONMENT \"${ENV_LIST}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${LABELS_SCRIPT})
endfunction()
