# zoop_add_demo(<board> SOURCE <file.asm> [INCLUDES <file.asm>...]
#               ROMS <rom>... [ROM_SIZE <bytes>])
#
# Assembles a board's demo program (boards/<board>/demo/<file.asm>, plain Zilog
# syntax) with pasmo at build time and cuts the image, which starts at address 0, into
# the board's ROM files, ${CMAKE_BINARY_DIR}/demo/<board>/<name>. A <rom> is either
# <name>:<load address>:<bytes>, as in the board's ROM table, or a bare <name>: the
# bare ones are ROM_SIZE bytes each, one after the other from address 0, in ROMS order.
# The build then checks every file's size. Files the program INCLUDEs go in INCLUDES,
# so that a change to one assembles the program again. Target: zoop_<board>_demo,
# built by default. zoop_add_board() calls it with its DEMO, ROMS and ROM_SIZE:
#
#     zoop_add_demo(quarble SOURCE quarble_demo.asm INCLUDES hardware.asm
#                   ROMS quarble.6E quarble.6F quarble.6H quarble.6J ROM_SIZE 4096)
#     zoop_add_demo(x SOURCE x_demo.asm ROMS x.1:0x0000:8192 x.2:0x8000:2048)
#
# pasmo stops at the first error but only warns about a negative DEFS count, so the
# programs guard their fixed addresses with IF $ > addr / .ERROR / ENDIF and pad to
# the end of their last ROM themselves (the gaps between ROMs are zero-filled).
#
# It also keeps the ROM table, as <name>=<bytes> pairs, in the global property
# ZOOP_ROM_TABLE_<board>.
#
# Run as a script, this file performs the size check:
#     cmake -DROM_CHECKS=<file>=<bytes>,... -P ZoopDemo.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "," ";" rom_checks "${ROM_CHECKS}")
  foreach(check IN LISTS rom_checks)
    string(REGEX REPLACE "=[0-9]+$" "" rom "${check}")
    string(REGEX REPLACE "^.*=" "" rom_size "${check}")
    if(NOT EXISTS "${rom}")
      message(FATAL_ERROR "demo ROM file ${rom} was not written")
    endif()
    file(SIZE "${rom}" rom_bytes)
    if(NOT rom_bytes EQUAL rom_size)
      message(FATAL_ERROR "demo ROM file ${rom} holds ${rom_bytes} bytes, not ${rom_size}")
    endif()
  endforeach()
else()
  find_program(PASMO_EXECUTABLE pasmo REQUIRED DOC "the Z80 assembler for the demo programs")
  set(ZOOP_DEMO_MODULE ${CMAKE_CURRENT_LIST_FILE})

  function(zoop_add_demo board)
    cmake_parse_arguments(ARG "" "SOURCE;ROM_SIZE" "INCLUDES;ROMS" ${ARGN})
    if(NOT ARG_SOURCE OR NOT ARG_ROMS)
      message(FATAL_ERROR "zoop_add_demo(${board}) needs SOURCE and ROMS")
    endif()
    set(demo_dir ${CMAKE_CURRENT_SOURCE_DIR}/demo)
    set(out_dir ${CMAKE_BINARY_DIR}/demo/${board})
    set(image ${CMAKE_CURRENT_BINARY_DIR}/${board}_demo.bin)
    set(symbols ${CMAKE_CURRENT_BINARY_DIR}/${board}_demo.sym)
    list(TRANSFORM ARG_INCLUDES PREPEND ${demo_dir}/ OUTPUT_VARIABLE include_paths)

    # Each ROM file with its load address and size: zoop-romsplit's FILE:ADDRESS:SIZE.
    set(rom_paths "")
    set(rom_specs "")
    set(rom_checks "")
    set(next_address 0)
    foreach(rom IN LISTS ARG_ROMS)
      if(rom MATCHES "^([^:]+):((0x)?[0-9A-Fa-f]+):([0-9]+)$")
        set(name ${CMAKE_MATCH_1})
        set(address ${CMAKE_MATCH_2})
        set(size ${CMAKE_MATCH_4})
      elseif(rom MATCHES "^[^:]+$" AND ARG_ROM_SIZE)
        set(name ${rom})
        set(address ${next_address})
        set(size ${ARG_ROM_SIZE})
        math(EXPR next_address "${next_address} + ${ARG_ROM_SIZE}")
      else()
        message(FATAL_ERROR "zoop_add_demo(${board}): ROMS entry '${rom}' is neither "
                            "<name>:<load address>:<bytes> nor a bare <name> with ROM_SIZE")
      endif()
      list(APPEND rom_paths ${out_dir}/${name})
      list(APPEND rom_specs ${out_dir}/${name}:${address}:${size})
      list(APPEND rom_checks ${out_dir}/${name}=${size})
    endforeach()
    string(REPLACE ";" "," rom_check_list "${rom_checks}")
    # The ROM table as <name>=<bytes> pairs, for what is written about the board
    # (README.TXT, cmake/ZoopReadme.cmake).
    set(rom_table "")
    foreach(check IN LISTS rom_checks)
      string(REPLACE "${out_dir}/" "" check "${check}")
      list(APPEND rom_table "${check}")
    endforeach()
    set_property(GLOBAL PROPERTY ZOOP_ROM_TABLE_${board} "${rom_table}")

    add_custom_command(
      OUTPUT ${rom_paths} ${image} ${symbols}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${PASMO_EXECUTABLE} --bin ${demo_dir}/${ARG_SOURCE} ${image} ${symbols}
      COMMAND zoop-romsplit ${image} ${rom_specs}
      COMMAND ${CMAKE_COMMAND} -DROM_CHECKS=${rom_check_list} -P ${ZOOP_DEMO_MODULE}
      WORKING_DIRECTORY ${demo_dir}
      DEPENDS ${demo_dir}/${ARG_SOURCE} ${include_paths} zoop-romsplit ${ZOOP_DEMO_MODULE}
      COMMENT "Assembling the ${board} demo program into ${out_dir}"
      VERBATIM)
    add_custom_target(zoop_${board}_demo ALL DEPENDS ${rom_paths})
  endfunction()
endif()
