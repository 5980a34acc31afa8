# korvane_add_test(NAME source... LIBS lib...): one test executable a file group, run by ctest.
function(korvane_add_test NAME)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${NAME} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main korvane_warnings)
  target_compile_definitions(${NAME} PRIVATE KORVANE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  add_test(NAME ${NAME} COMMAND ${NAME})
  set_tests_properties(${NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
