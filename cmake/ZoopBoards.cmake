# The board list, the board table and zoop_add_board().
#
# ZOOP_BOARDS holds the names in boards/boards.list, one a line ('#' starts a comment
# line). Everything that serves every board (the programs, the board tests, the golden
# pictures, the end-to-end tests) loops over it. The C++ that serves every board
# (zoop-run, sheetgen, zoop-romsplit, the tests, the benches) reads kBoardTable, the
# descriptors of the listed boards, in the header boards/board_table.h that this file
# generates from boards/board_table.h.in:
#   zoop_board_table   the header alone (INTERFACE); a tool reading the table at compile
#                      time links what it uses itself (sheetgen: the program tables and
#                      sheet recipes)
#   zoop_boards        the header with every listed board, its program table, its
#                      sheet recipes and its resources (boards/CMakeLists.txt)
#
# zoop_add_board(<name>
#                SOURCES <file.cpp>...          the board and its video
#                SHEETS <id>...                 the sheet bitmap ids, as <name>_sheets.h has them
#                DEMO <main.asm> [<file.asm>...]) the demo program; the others are INCLUDEd
#                                               by it; it is cut into the ROM files of
#                                               the board's ROM table
#
# called once from boards/<name>/CMakeLists.txt, makes:
#   zoop_<name>            the board library (SOURCES), with zoop_<name>_program
#   zoop_<name>_program    <name>_program.cpp, the program table
#   zoop_<name>_sheets     <name>_sheet_layout.cpp, the sheet recipes (over zoop_paint)
#   zoop_<name>_demo       the demo ROM set in build/demo/<name>/ (cmake/ZoopDemo.cmake)
#   zoop_<name>_resources  the font strip, the sheets and string 1, painted from art/ by
#                          sheetgen and embedded (cmake/ZoopResources.cmake)
#   zoop-<name>            the program, in build/boards/<name>/: the one program entry
#                          shell/program_entry.cpp over the board's descriptor
#                          boards/<name>/<name>_descriptor.h, with its keys
#                          (boards/<name>/help.txt)
#   zoop_<name>_windows    (Windows) the program and its demo ROM set in one folder of
#                          windows/, named as the program (zoop_program_title)

set(ZOOP_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
include(ZoopDemo)
include(ZoopResources)
include(ZoopProgramTitle)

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

# kBoardTable, generated from the list: one include and one row per board.
set(ZOOP_DESCRIPTOR_INCLUDES "")
set(ZOOP_DESCRIPTOR_ROWS "")
foreach(board IN LISTS ZOOP_BOARDS)
  string(APPEND ZOOP_DESCRIPTOR_INCLUDES "#include \"boards/${board}/${board}_descriptor.h\"\n")
  string(APPEND ZOOP_DESCRIPTOR_ROWS "    ${board}Descriptor,\n")
endforeach()
list(LENGTH ZOOP_BOARDS ZOOP_BOARD_COUNT)
set(ZOOP_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/boards/board_table.h.in
               ${ZOOP_GENERATED_DIR}/boards/board_table.h @ONLY)
add_library(zoop_board_table INTERFACE)
target_include_directories(zoop_board_table INTERFACE ${PROJECT_SOURCE_DIR} ${ZOOP_GENERATED_DIR})


# zoop_add_keys(<board>): program_keys.h, the program's keys (boards/<board>/help.txt)
# and the project's version as constants, for the program's entry; sets
# ZOOP_KEYS_DIR to its folder.
function(zoop_add_keys board)
  set(help_file ${CMAKE_CURRENT_SOURCE_DIR}/help.txt)
  if(NOT EXISTS ${help_file})
    message(FATAL_ERROR "zoop_add_board(${board}): no help text boards/${board}/help.txt")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${help_file})
  file(READ ${help_file} ZOOP_KEYS_TEXT)
  string(FIND "${ZOOP_KEYS_TEXT}" ")zoophelp" delimiter_at)
  if(NOT delimiter_at EQUAL -1)
    message(FATAL_ERROR "boards/${board}/help.txt: the text )zoophelp cannot be embedded")
  endif()
  if(ZOOP_KEYS_TEXT MATCHES "ROM files:")
    message(FATAL_ERROR "boards/${board}/help.txt: the ROM files are not written here; "
                        "the program lists them from its board's ROM table (kRomTable)")
  endif()
  set(ZOOP_KEYS_BOARD ${board})
  list(TRANSFORM ZOOP_BOARDS REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted_boards)
  list(JOIN quoted_boards ", " ZOOP_SECTIONS_TEXT)
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/${board}_keys)
  configure_file(${ZOOP_CMAKE_DIR}/program_keys.h.in ${gen_dir}/program_keys.h @ONLY)
  set(ZOOP_KEYS_DIR ${gen_dir} PARENT_SCOPE)
endfunction()

function(zoop_add_board board)
  cmake_parse_arguments(ARG "" "" "SOURCES;SHEETS;DEMO" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zoop_add_board(${board}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  foreach(required IN ITEMS SOURCES SHEETS DEMO)
    if(NOT ARG_${required})
      message(FATAL_ERROR "zoop_add_board(${board}): ${required} is required")
    endif()
  endforeach()
  if(NOT board IN_LIST ZOOP_BOARDS)
    message(FATAL_ERROR "zoop_add_board(${board}): add '${board}' to boards/boards.list")
  endif()

  add_library(zoop_${board}_program STATIC ${board}_program.cpp)
  target_include_directories(zoop_${board}_program PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(zoop_${board}_program PUBLIC zoop_machine zoop_raster zoop_program_table)

  add_library(zoop_${board} STATIC ${ARG_SOURCES})
  target_include_directories(zoop_${board} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(zoop_${board} PUBLIC zoop_machine zoop_raster zoop_board_common
                        zoop_${board}_program)

  add_library(zoop_${board}_sheets STATIC ${board}_sheet_layout.cpp)
  target_link_libraries(zoop_${board}_sheets PUBLIC zoop_paint zoop_machine zoop_raster)

  list(POP_FRONT ARG_DEMO demo_main)
  zoop_add_demo(${board} SOURCE ${demo_main} INCLUDES ${ARG_DEMO})

  zoop_add_resources(${board} LAYOUT ${board}
                     ART_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art BITMAPS ${ARG_SHEETS})

  zoop_add_keys(${board})

  add_executable(zoop-${board} ${PROJECT_SOURCE_DIR}/shell/program_entry.cpp)
  target_compile_definitions(zoop-${board} PRIVATE
    ZOOP_BOARD_DESCRIPTOR_HEADER="boards/${board}/${board}_descriptor.h"
    ZOOP_BOARD_DESCRIPTOR=zoop::${board}Descriptor)
  target_include_directories(zoop-${board} PRIVATE ${ZOOP_KEYS_DIR})
  target_link_libraries(zoop-${board} PRIVATE zoop_${board} zoop_${board}_resources
                        zoop_program_host)
  # WIN32_EXECUTABLE: a desktop program without a console on Windows; ignored elsewhere.
  set_target_properties(zoop-${board} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                        WIN32_EXECUTABLE TRUE)

  # Windows: the program inside the folder of its demo ROM set, in one folder of
  # programs: ${CMAKE_BINARY_DIR}/windows/Zoop <Name>/zoop-<name>.exe beside the demo
  # files (copied afresh, as demo/<name>/ is made), so that a double-click, which
  # starts a program in its own folder, finds its ROM files.
  if(WIN32)
    zoop_program_title(${board} title)
    set(program_dir "${CMAKE_BINARY_DIR}/windows/${title}")
    add_custom_target(zoop_${board}_windows ALL
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${program_dir}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/demo/${board} ${program_dir}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:zoop-${board}> ${program_dir}/
      DEPENDS zoop-${board} zoop_${board}_demo
      COMMENT "windows/${title}/: zoop-${board}.exe and its demo ROM set"
      VERBATIM)
  endif()
endfunction()
