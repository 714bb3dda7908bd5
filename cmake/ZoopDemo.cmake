# zoop_add_demo(<board> SOURCE <file.asm> [INCLUDES <file.asm>...]
#               ROMS <name>... ROM_SIZE <bytes>)
#
# Assembles a board's demo program (boards/<board>/demo/<file.asm>, plain Zilog
# syntax) with pasmo at build time and cuts the image into the board's ROM files,
# ${CMAKE_BINARY_DIR}/demo/<board>/<name>, ROM_SIZE bytes each, in ROMS order from
# address 0. The build then checks every file's size. Files the program INCLUDEs
# go in INCLUDES, so that a change to one assembles the program again.
# Target: zoop_<board>_demo, built by default.
#
#     zoop_add_demo(quarble SOURCE quarble_demo.asm INCLUDES hardware.asm
#                   ROMS quarble.6E quarble.6F quarble.6H quarble.6J ROM_SIZE 4096)
#
# pasmo stops at the first error but only warns about a negative DEFS count, so the
# programs guard their fixed addresses with IF $ > addr / .ERROR / ENDIF and pad to
# the end of their ROM themselves.
#
# A program whose ROM files do not lie end to end from address 0, or differ in size,
# is assembled in parts, each its own source cut into files of one size:
#
#     zoop_add_demo_part(hobarth SOURCE hobarth_table.asm INCLUDES hardware.asm
#                        ROMS hobarth.3n hobarth.3p ROM_SIZE 2048 FILES_VAR table_roms)
#     add_custom_target(zoop_hobarth_demo ALL DEPENDS ${program_roms} ${table_roms})
#
# FILES_VAR names a variable that receives the ROM files' paths.
#
# Run as a script, this file performs the size check:
#     cmake -DROM_SIZE=<bytes> -DROM_FILES=<a,b,...> -P ZoopDemo.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "," ";" rom_files "${ROM_FILES}")
  foreach(rom IN LISTS rom_files)
    if(NOT EXISTS "${rom}")
      message(FATAL_ERROR "demo ROM file ${rom} was not written")
    endif()
    file(SIZE "${rom}" rom_bytes)
    if(NOT rom_bytes EQUAL ROM_SIZE)
      message(FATAL_ERROR "demo ROM file ${rom} holds ${rom_bytes} bytes, not ${ROM_SIZE}")
    endif()
  endforeach()
else()
  find_program(PASMO_EXECUTABLE pasmo REQUIRED DOC "the Z80 assembler for the demo programs")
  set(ZOOP_DEMO_MODULE ${CMAKE_CURRENT_LIST_FILE})

  function(zoop_add_demo board)
    cmake_parse_arguments(ARG "" "SOURCE;ROM_SIZE" "INCLUDES;ROMS" ${ARGN})
    if(NOT ARG_SOURCE OR NOT ARG_ROMS OR NOT ARG_ROM_SIZE)
      message(FATAL_ERROR "zoop_add_demo(${board}) needs SOURCE, ROMS and ROM_SIZE")
    endif()
    set(demo_dir ${CMAKE_CURRENT_SOURCE_DIR}/demo)
    set(out_dir ${CMAKE_BINARY_DIR}/demo/${board})
    set(image ${CMAKE_CURRENT_BINARY_DIR}/${board}_demo.bin)
    set(symbols ${CMAKE_CURRENT_BINARY_DIR}/${board}_demo.sym)
    list(TRANSFORM ARG_ROMS PREPEND ${out_dir}/ OUTPUT_VARIABLE rom_paths)
    list(TRANSFORM ARG_INCLUDES PREPEND ${demo_dir}/ OUTPUT_VARIABLE include_paths)
    string(REPLACE ";" "," rom_list "${rom_paths}")

    add_custom_command(
      OUTPUT ${rom_paths} ${image} ${symbols}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${PASMO_EXECUTABLE} --bin ${demo_dir}/${ARG_SOURCE} ${image} ${symbols}
      COMMAND zoop-romsplit ${image} ${ARG_ROM_SIZE} ${rom_paths}
      COMMAND ${CMAKE_COMMAND} -DROM_SIZE=${ARG_ROM_SIZE} -DROM_FILES=${rom_list}
              -P ${ZOOP_DEMO_MODULE}
      WORKING_DIRECTORY ${demo_dir}
      DEPENDS ${demo_dir}/${ARG_SOURCE} ${include_paths} zoop-romsplit ${ZOOP_DEMO_MODULE}
      COMMENT "Assembling the ${board} demo program into ${out_dir}"
      VERBATIM)
    add_custom_target(zoop_${board}_demo ALL DEPENDS ${rom_paths})
  endfunction()

  function(zoop_add_demo_part board)
    cmake_parse_arguments(ARG "" "SOURCE;ROM_SIZE;FILES_VAR" "INCLUDES;ROMS" ${ARGN})
    if(NOT ARG_SOURCE OR NOT ARG_ROMS OR NOT ARG_ROM_SIZE OR NOT ARG_FILES_VAR)
      message(FATAL_ERROR "zoop_add_demo_part(${board}) needs SOURCE, ROMS, ROM_SIZE and FILES_VAR")
    endif()
    set(demo_dir ${CMAKE_CURRENT_SOURCE_DIR}/demo)
    set(out_dir ${CMAKE_BINARY_DIR}/demo/${board})
    get_filename_component(part ${ARG_SOURCE} NAME_WE)
    set(image ${CMAKE_CURRENT_BINARY_DIR}/${part}.bin)
    list(TRANSFORM ARG_ROMS PREPEND ${out_dir}/ OUTPUT_VARIABLE rom_paths)
    list(TRANSFORM ARG_INCLUDES PREPEND ${demo_dir}/ OUTPUT_VARIABLE include_paths)
    string(REPLACE ";" "," rom_list "${rom_paths}")
    add_custom_command(
      OUTPUT ${rom_paths} ${image}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${PASMO_EXECUTABLE} --bin ${demo_dir}/${ARG_SOURCE} ${image}
              ${CMAKE_CURRENT_BINARY_DIR}/${part}.sym
      COMMAND zoop-romsplit ${image} ${ARG_ROM_SIZE} ${rom_paths}
      COMMAND ${CMAKE_COMMAND} -DROM_SIZE=${ARG_ROM_SIZE} -DROM_FILES=${rom_list}
              -P ${ZOOP_DEMO_MODULE}
      WORKING_DIRECTORY ${demo_dir}
      DEPENDS ${demo_dir}/${ARG_SOURCE} ${include_paths} zoop-romsplit ${ZOOP_DEMO_MODULE}
      COMMENT "Assembling ${ARG_SOURCE} into ${out_dir}"
      VERBATIM)
    set(${ARG_FILES_VAR} ${rom_paths} PARENT_SCOPE)
  endfunction()
endif()
