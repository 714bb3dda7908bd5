# zoop_add_resources(<board> [PROGRAM_NAME <name>] LAYOUT <layout> ART_DIR <dir> BITMAPS <ids...>)
#
# Makes a program's resources at build time with tools/sheetgen and embeds them
# (zoop_add_board() calls it for every board):
#
#     zoop_add_resources(quarble LAYOUT quarble
#                        ART_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art BITMAPS 102 103)
#     target_link_libraries(zoop-quarble PRIVATE zoop_quarble_resources)
#
#     #include "quarble_resources.h"
#     const zoop::ResourceTable& resources = zoop::quarbleResources();
#     const zoop::BitmapResource* tiles = resources.findBitmap(102);  // complete .bmp bytes
#
# Defines the STATIC library zoop_<board>_resources, whose generated header
# <board>_resources.h declares zoop::<board>Resources(): bitmap 101 (the font strip
# in the program's colour), the layout's sheets and string 1 (the missing-ROM
# message). The program is the board's own, from its program table (its name and
# font strip style), unless PROGRAM_NAME names another listed program. The bitmap files are also left in ${CMAKE_BINARY_DIR}/sheets/<board>/
# as <id>.bmp, for tests and for looking at.
#
# With -DZOOP_ART_DIR=<dir> the sheets are taken from <dir>/<board>/<id>.bmp instead
# of being painted from ART_DIR; sheetgen checks each file's width, height and depth
# against the layout and stops the build, naming the file, when one does not fit or
# is missing. A board without a <dir>/<board> folder keeps its generated sheets, so a
# builder can bring art for some programs only.
#
# BITMAPS lists the layout's sheet ids, which name the files; sheetgen stops the
# build when they are not the layout's own.

function(zoop_add_resources board)
  cmake_parse_arguments(ARG "" "PROGRAM_NAME;LAYOUT;ART_DIR" "BITMAPS" ${ARGN})
  foreach(required IN ITEMS LAYOUT ART_DIR BITMAPS)
    if(NOT ARG_${required})
      message(FATAL_ERROR "zoop_add_resources(${board}): ${required} is required")
    endif()
  endforeach()
  if(NOT TARGET sheetgen)
    message(FATAL_ERROR "zoop_add_resources(${board}): the sheetgen tool (tools/sheetgen) is not part of this build")
  endif()
  set(sheet_ids ${ARG_BITMAPS})
  string(REPLACE ";" "," id_list "${sheet_ids}")
  # sheetgen takes the program from the board's table unless PROGRAM_NAME is given.
  set(font_program --board ${board})
  set(embed_program "")
  if(ARG_PROGRAM_NAME)
    set(font_program --program "${ARG_PROGRAM_NAME}")
    set(embed_program --program "${ARG_PROGRAM_NAME}")
  endif()

  set(sheet_dir ${CMAKE_BINARY_DIR}/sheets/${board})
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/${board}_resources)
  set(sheetgen_exe $<TARGET_FILE:sheetgen>)

  # Bitmap 101, the font strip.
  add_custom_command(
    OUTPUT ${sheet_dir}/101.bmp
    COMMAND ${sheetgen_exe} font ${font_program} --out ${sheet_dir}/101.bmp
    DEPENDS sheetgen
    COMMENT "sheetgen: ${board} font strip (bitmap 101)"
    VERBATIM)

  # The sheets: painted from the board's art, or a builder's own, checked.
  set(sheet_files "")
  foreach(id IN LISTS sheet_ids)
    list(APPEND sheet_files ${sheet_dir}/${id}.bmp)
  endforeach()
  if(ZOOP_ART_DIR AND NOT IS_DIRECTORY ${ZOOP_ART_DIR})
    message(FATAL_ERROR "ZOOP_ART_DIR: '${ZOOP_ART_DIR}' is not a folder")
  endif()
  if(ZOOP_ART_DIR AND IS_DIRECTORY ${ZOOP_ART_DIR}/${board})
    set(own_dir ${ZOOP_ART_DIR}/${board})
    message(STATUS "${board}: sheets from ${own_dir}")
    set(own_files "")
    foreach(id IN LISTS sheet_ids)
      # Only files that exist are dependencies; sheetgen reports the missing ones.
      if(EXISTS ${own_dir}/${id}.bmp)
        list(APPEND own_files ${own_dir}/${id}.bmp)
      endif()
    endforeach()
    add_custom_command(
      OUTPUT ${sheet_files}
      COMMAND ${sheetgen_exe} import --layout ${ARG_LAYOUT} --ids ${id_list} --from ${own_dir} --out-dir ${sheet_dir}
      DEPENDS sheetgen ${own_files}
      COMMENT "sheetgen: ${board} sheets from ${own_dir}"
      VERBATIM)
  else()
    if(ZOOP_ART_DIR)
      message(STATUS "${board}: generated sheets (no folder ${ZOOP_ART_DIR}/${board})")
    endif()
    # The art of the board's folder, and the shared art its files may include.
    file(GLOB art_files CONFIGURE_DEPENDS ${ARG_ART_DIR}/*.txt ${ARG_ART_DIR}/*.art
         ${PROJECT_SOURCE_DIR}/boards/common/art/*.art)
    add_custom_command(
      OUTPUT ${sheet_files}
      COMMAND ${sheetgen_exe} sheets --layout ${ARG_LAYOUT} --ids ${id_list} --art ${ARG_ART_DIR} --out-dir ${sheet_dir}
      DEPENDS sheetgen ${art_files}
      COMMENT "sheetgen: ${board} sheets from ${ARG_ART_DIR}"
      VERBATIM)
  endif()

  set(bitmap_args --bitmap 101=${sheet_dir}/101.bmp)
  foreach(id IN LISTS sheet_ids)
    list(APPEND bitmap_args --bitmap ${id}=${sheet_dir}/${id}.bmp)
  endforeach()
  set(target zoop_${board}_resources)

  if(WIN32)
    # Windows: a resource script with string 1, the bitmaps and the program's icon,
    # linked into the program (an OBJECT library, so the linker keeps it), and a table
    # without bytes: the host reads string 1 and the bitmaps from the resources.
    # The icon is the board's own icon art (boards/<board>/art/icon/).
    set(icon_art ${PROJECT_SOURCE_DIR}/boards/${board}/art/icon)
    file(GLOB icon_art_files CONFIGURE_DEPENDS ${icon_art}/*)
    add_custom_command(
      OUTPUT ${gen_dir}/${board}.rc ${gen_dir}/${board}.ico
      COMMAND ${sheetgen_exe} rc --board ${board} ${embed_program} --icon-art ${icon_art}
              --out-dir ${gen_dir} ${bitmap_args}
      DEPENDS sheetgen ${sheet_dir}/101.bmp ${sheet_files} ${icon_art_files}
      COMMENT "sheetgen: the ${board} resource script"
      VERBATIM)
    add_custom_command(
      OUTPUT ${gen_dir}/${board}_resources.h ${gen_dir}/${board}_resources.cpp
      COMMAND ${sheetgen_exe} embed --board ${board} ${embed_program} --out-dir ${gen_dir}
      DEPENDS sheetgen
      COMMENT "sheetgen: the ${board} resource table"
      VERBATIM)
    add_library(${target} OBJECT ${gen_dir}/${board}_resources.cpp ${gen_dir}/${board}_resources.h
                ${gen_dir}/${board}.rc)
    set_source_files_properties(${gen_dir}/${board}.rc PROPERTIES
      OBJECT_DEPENDS "${sheet_dir}/101.bmp;${sheet_files};${gen_dir}/${board}.ico")
    target_include_directories(${target} PUBLIC ${gen_dir} ${PROJECT_SOURCE_DIR})
    return()
  endif()

  # The C++ that embeds them, with string 1.
  add_custom_command(
    OUTPUT ${gen_dir}/${board}_resources.h ${gen_dir}/${board}_resources.cpp
    COMMAND ${sheetgen_exe} embed --board ${board} ${embed_program}
            --out-dir ${gen_dir} ${bitmap_args}
    DEPENDS sheetgen ${sheet_dir}/101.bmp ${sheet_files}
    COMMENT "sheetgen: embedding the ${board} resources"
    VERBATIM)

  add_library(${target} STATIC ${gen_dir}/${board}_resources.cpp ${gen_dir}/${board}_resources.h)
  target_include_directories(${target} PUBLIC ${gen_dir} ${PROJECT_SOURCE_DIR})
  # The byte arrays are long; keep the compile quick.
  set_source_files_properties(${gen_dir}/${board}_resources.cpp PROPERTIES COMPILE_OPTIONS "-O0;-g0")
endfunction()
