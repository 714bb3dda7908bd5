# zoop_add_demo(<board> SOURCE <file.asm> [INCLUDES <file.asm>...])
#
# Assembles a board's demo program (boards/<board>/demo/<file.asm>, plain Zilog
# syntax) with pasmo at build time and cuts the image, which starts at address 0, into
# the board's ROM files, ${CMAKE_BINARY_DIR}/demo/<board>/<name>, as the board's ROM
# table (kRomTable, read through the board table) gives their names, load addresses
# and sizes: zoop-romsplit --board. The folder is made afresh each time, so it holds
# the table's files and no other. zoop-romsplit checks that the image ends exactly
# where the highest ROM file ends. Files the program INCLUDEs go in INCLUDES, so that
# a change to one assembles the program again; a change to the ROM table rebuilds
# zoop-romsplit and so cuts the image again. Target: zoop_<board>_demo, built by
# default. zoop_add_board() calls it with its DEMO:
#
#     zoop_add_demo(quarble SOURCE quarble_demo.asm INCLUDES hardware.asm)
#
# A program that does not fit its ROM files fails the build: pasmo stops at the first
# error, and ZoopAssemble.cmake fails on its warnings too (a negative DEFS count: code
# past an address it pads to); zoop-romsplit refuses an image longer than the ROM
# files, and one with bytes in a gap between them (code run past its last ROM into
# addresses no file holds). The programs also guard their fixed addresses with
# IF $ > addr / .ERROR / ENDIF and pad to the end of their last ROM themselves (the
# gaps between ROMs are zero-filled).

find_program(PASMO_EXECUTABLE pasmo REQUIRED DOC "the Z80 assembler for the demo programs")
set(ZOOP_ASSEMBLE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ZoopAssemble.cmake)

function(zoop_add_demo board)
  cmake_parse_arguments(ARG "" "SOURCE" "INCLUDES" ${ARGN})
  if(NOT ARG_SOURCE)
    message(FATAL_ERROR "zoop_add_demo(${board}) needs SOURCE")
  endif()
  set(demo_dir ${CMAKE_CURRENT_SOURCE_DIR}/demo)
  set(out_dir ${CMAKE_BINARY_DIR}/demo/${board})
  set(image ${CMAKE_CURRENT_BINARY_DIR}/${board}_demo.bin)
  set(symbols ${CMAKE_CURRENT_BINARY_DIR}/${board}_demo.sym)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${board}_demo.stamp)
  list(TRANSFORM ARG_INCLUDES PREPEND ${demo_dir}/ OUTPUT_VARIABLE include_paths)
  add_custom_command(
    OUTPUT ${stamp} ${image} ${symbols}
    COMMAND ${CMAKE_COMMAND} -DPASMO=${PASMO_EXECUTABLE} -DSOURCE=${demo_dir}/${ARG_SOURCE}
            -DIMAGE=${image} -DSYMBOLS=${symbols} -P ${ZOOP_ASSEMBLE_SCRIPT}
    COMMAND zoop-romsplit --board ${board} ${image} ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    WORKING_DIRECTORY ${demo_dir}
    DEPENDS ${demo_dir}/${ARG_SOURCE} ${include_paths} zoop-romsplit ${ZOOP_ASSEMBLE_SCRIPT}
    COMMENT "Assembling the ${board} demo program into ${out_dir}"
    VERBATIM)
  add_custom_target(zoop_${board}_demo ALL DEPENDS ${stamp})
endfunction()
