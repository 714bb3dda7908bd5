# The board list and zoop_add_board().
#
# ZOOP_BOARDS holds the names in boards/boards.list, one a line ('#' starts a comment
# line). Everything that serves every board (the programs, sheetgen's layouts and
# program styles, zoop-run's rows, the board tests, the golden pictures) loops over it.
#
# zoop_add_board(<name>
#                SOURCES <file.cpp>...          the board and its video
#                SHEETS <id>...                 the sheet bitmap ids, as <name>_sheets.h has them
#                DEMO <main.asm> [<file.asm>...] the demo program; the others are INCLUDEd by it
#                ROMS <rom>... [ROM_SIZE <bytes>])  <name>:<load address>:<bytes> each,
#                                               or bare names of ROM_SIZE bytes from 0
#
# called once from boards/<name>/CMakeLists.txt, makes:
#   zoop_<name>            the board library (SOURCES), with zoop_<name>_program
#   zoop_<name>_program    <name>_program.cpp, the program table (also read by sheetgen)
#   zoop_<name>_demo       the demo ROM set in build/demo/<name>/ (cmake/ZoopDemo.cmake)
#   zoop_<name>_resources  the font strip, the sheets and string 1, painted from art/ by
#                          sheetgen and embedded (cmake/ZoopResources.cmake)
#   zoop_<name>_about      <name>_about.h: zoop::<name>About(), the program's command,
#                          version and help text (boards/<name>/help.txt), for --help
#   zoop-<name>            the program, built from main.cpp, in build/boards/<name>/
#   zoop_<name>_windows    (Windows) the program and its demo ROM set in windows/
# sheetgen compiles the board's <name>_sheet_layout.cpp and reads its program table
# (tools/sheetgen/CMakeLists.txt).
#
# zoop_board_lines(<variable> <pattern>) sets <variable> to the pattern once per listed
# board, one a line, with <board> replaced by the board's name and <Board> by the name
# capitalised: the rows of the generated lists (boards/listed_programs.cpp.in, ...).

set(ZOOP_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
include(ZoopDemo)
include(ZoopResources)

set(ZOOP_BOARD_LIST ${PROJECT_SOURCE_DIR}/boards/boards.list)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZOOP_BOARD_LIST})
file(STRINGS ${ZOOP_BOARD_LIST} zoop_board_lines)
set(ZOOP_BOARDS "")
foreach(line IN LISTS zoop_board_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^[a-z][a-z0-9]*$")
    message(FATAL_ERROR "boards/boards.list: '${line}' is not a board name (lower-case letters and digits)")
  endif()
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/boards/${line})
    message(FATAL_ERROR "boards/boards.list names '${line}', but there is no folder boards/${line}/")
  endif()
  list(APPEND ZOOP_BOARDS ${line})
endforeach()
if(NOT ZOOP_BOARDS)
  message(FATAL_ERROR "boards/boards.list names no board")
endif()

function(zoop_board_lines variable pattern)
  set(lines "")
  foreach(board IN LISTS ZOOP_BOARDS)
    string(SUBSTRING ${board} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${board} 1 -1 rest)
    string(REPLACE "<board>" "${board}" line "${pattern}")
    string(REPLACE "<Board>" "${first}${rest}" line "${line}")
    string(APPEND lines "${line}\n")
  endforeach()
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

# zoop_add_about(<board>): the library zoop_<board>_about, what the program says of
# itself (shell/program_about.h), generated from boards/<board>/help.txt.
function(zoop_add_about board)
  set(help_file ${CMAKE_CURRENT_SOURCE_DIR}/help.txt)
  if(NOT EXISTS ${help_file})
    message(FATAL_ERROR "zoop_add_board(${board}): no help text boards/${board}/help.txt")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${help_file})
  file(READ ${help_file} ZOOP_ABOUT_HELP)
  string(FIND "${ZOOP_ABOUT_HELP}" ")zoophelp" delimiter_at)
  if(NOT delimiter_at EQUAL -1)
    message(FATAL_ERROR "boards/${board}/help.txt: the text )zoophelp cannot be embedded")
  endif()
  set(ZOOP_ABOUT_BOARD ${board})
  set(ZOOP_ABOUT_VERSION ${PROJECT_VERSION})
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/${board}_about)
  configure_file(${ZOOP_CMAKE_DIR}/program_about.h.in ${gen_dir}/${board}_about.h @ONLY)
  configure_file(${ZOOP_CMAKE_DIR}/program_about.cpp.in ${gen_dir}/${board}_about.cpp @ONLY)
  add_library(zoop_${board}_about STATIC ${gen_dir}/${board}_about.cpp)
  target_include_directories(zoop_${board}_about PUBLIC ${gen_dir} ${PROJECT_SOURCE_DIR})
endfunction()

function(zoop_add_board board)
  cmake_parse_arguments(ARG "" "ROM_SIZE" "SOURCES;SHEETS;DEMO;ROMS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zoop_add_board(${board}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  foreach(required IN ITEMS SOURCES SHEETS DEMO ROMS)
    if(NOT ARG_${required})
      message(FATAL_ERROR "zoop_add_board(${board}): ${required} is required")
    endif()
  endforeach()
  if(NOT board IN_LIST ZOOP_BOARDS)
    message(FATAL_ERROR "zoop_add_board(${board}): add '${board}' to boards/boards.list")
  endif()

  add_library(zoop_${board}_program STATIC ${board}_program.cpp)
  target_include_directories(zoop_${board}_program PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(zoop_${board}_program PUBLIC zoop_machine zoop_raster)

  add_library(zoop_${board} STATIC ${ARG_SOURCES})
  target_include_directories(zoop_${board} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(zoop_${board} PUBLIC zoop_machine zoop_raster zoop_board_common
                        zoop_${board}_program)

  list(POP_FRONT ARG_DEMO demo_main)
  zoop_add_demo(${board} SOURCE ${demo_main} INCLUDES ${ARG_DEMO}
                ROMS ${ARG_ROMS} ROM_SIZE ${ARG_ROM_SIZE})  # ROM_SIZE may be empty

  zoop_add_resources(${board} LAYOUT ${board}
                     ART_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art BITMAPS ${ARG_SHEETS})

  zoop_add_about(${board})

  add_executable(zoop-${board} main.cpp)
  target_link_libraries(zoop-${board} PRIVATE zoop_${board} zoop_${board}_resources
                        zoop_${board}_about zoop_program_host)
  # WIN32_EXECUTABLE: a desktop program without a console on Windows; ignored elsewhere.
  set_target_properties(zoop-${board} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                        WIN32_EXECUTABLE TRUE)

  # Windows: the program and its demo ROM set side by side in one folder of programs,
  # ${CMAKE_BINARY_DIR}/windows/zoop-<name>.exe and windows/<name>/.
  if(WIN32)
    set(windows_dir ${CMAKE_BINARY_DIR}/windows)
    add_custom_target(zoop_${board}_windows ALL
      COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:zoop-${board}> ${windows_dir}/
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/demo/${board} ${windows_dir}/${board}
      DEPENDS zoop-${board} zoop_${board}_demo
      COMMENT "windows/: zoop-${board}.exe and its demo ROM set"
      VERBATIM)
  endif()
endfunction()
