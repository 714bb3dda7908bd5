# zoop_add_readme_txt(<file> [TEMPLATE <template>] [CRLF] [COPIES <file>...]): README.TXT,
# the text the programs' missing-ROM message sends the user to, from its template
# (cmake/README.TXT.in unless TEMPLATE names another: the Windows build's is
# cmake/windows/README.TXT.in). CMake fills in the title and the version when it
# configures; zoop-docs (tools/docs/) fills in, at build time, every listed program:
# its name, its keys (boards/<board>/help.txt) and its ROM files with their sizes, from
# the board table, and the settings. CRLF: Windows line ends. COPIES are made beside it.
# Target: zoop_readme_txt, built by default.

function(zoop_add_readme_txt file)
  cmake_parse_arguments(ARG "CRLF" "TEMPLATE" "COPIES" ${ARGN})
  if(NOT ARG_TEMPLATE)
    set(ARG_TEMPLATE ${PROJECT_SOURCE_DIR}/cmake/README.TXT.in)
  endif()
  set(line_ends "")
  if(ARG_CRLF)
    set(line_ends --crlf)
  endif()
  set(ZOOP_README_TITLE "ZOOP ${PROJECT_VERSION}: TINY ARCADE EMULATORS FOR THE DESKTOP")
  string(LENGTH "${ZOOP_README_TITLE}" title_length)
  string(REPEAT "=" ${title_length} ZOOP_README_UNDERLINE)
  set(template ${CMAKE_CURRENT_BINARY_DIR}/README.TXT.in)
  configure_file(${ARG_TEMPLATE} ${template} @ONLY)
  set(keys_files "")
  foreach(board IN LISTS ZOOP_BOARDS)
    list(APPEND keys_files ${PROJECT_SOURCE_DIR}/boards/${board}/help.txt)
  endforeach()
  set(copy_commands "")
  foreach(copy IN LISTS ARG_COPIES)
    get_filename_component(copy_dir ${copy} DIRECTORY)
    list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${copy_dir}
                              COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy})
  endforeach()
  add_custom_command(
    OUTPUT ${file} ${ARG_COPIES}
    COMMAND zoop-docs all ${template} ${file} ${PROJECT_SOURCE_DIR}/boards ${line_ends}
    ${copy_commands}
    DEPENDS zoop-docs ${template} ${keys_files}
    COMMENT "zoop-docs: README.TXT"
    VERBATIM)
  add_custom_target(zoop_readme_txt ALL DEPENDS ${file} ${ARG_COPIES})
endfunction()
