# zoop_add_test(<source> LIBS <libs...> [LABELS <labels...>] [TIMEOUT <s>])
#
# One GoogleTest executable per test source. The CTest name follows the path:
# tests/machine/rom_loader_test.cpp becomes "machine.rom_loader",
# tests/boards/quarble/board_test.cpp becomes "boards.quarble.board".
# Every test is labelled "unit" unless LABELS says otherwise; the sanitizer
# builds run the "unit" label.
function(zoop_add_test source)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;LABELS" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  string(REGEX REPLACE "_test\\.cpp$" "" stem ${rel})
  string(REPLACE "/" "." test_name ${stem})
  string(REPLACE "/" "_" target_name "test_${stem}")
  add_executable(${target_name} ${source})
  target_link_libraries(${target_name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  add_test(NAME ${test_name} COMMAND ${target_name})
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  set_tests_properties(${test_name} PROPERTIES LABELS "${ARG_LABELS}")
  if(ARG_TIMEOUT)
    set_tests_properties(${test_name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()
