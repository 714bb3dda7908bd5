# zoop_install_program(<board>): what `cmake --install` puts under the prefix for one
# program of boards/boards.list:
#
#   bin/zoop-<board>                                   the program
#   share/icons/hicolor/<N>x<N>/apps/zoop-<board>.png  its icon at 16, 32, 48, 64, 128
#                                                      pixels, made at build time by
#                                                      sheetgen from the board's icon
#                                                      art (boards/<board>/art/icon/)
#   share/applications/zoop-<board>.desktop            its desktop entry, which starts
#                                                      the program on its ROM folder
#   share/zoop/roms/<board>/                           that folder (ZOOP_ROM_ROOT/<board>),
#                                                      given the demo ROM set while it
#                                                      holds no files but an install's
#   share/man/man6/zoop-<board>.6                      its manual page, from the template
#                                                      cmake/zoop.6.in
# and, once, share/doc/zoop/README.TXT, and share/zoop/install-record.txt: every file
# the install wrote with its checksum as written, and every folder it made
# (cmake/install/record_begin.cmake.in), from which ./zoop uninstall removes what is
# still as installed and nothing else.
#
# By default a desktop entry starts its program in the ROM folder (Path=, which
# installing again keeps when the player changed it). With ZOOP_PACKAGE_MANAGED (the
# package preset), where a package manager owns every installed file: the entry starts
# the program with --user-roms ZOOP_ROM_ROOT/<board>, so that it plays the player's own
# ROM folder ($XDG_DATA_HOME/zoop/roms/<board>), or the package's demo set while that
# holds none; and no record is written (the package manager keeps its own).

# The manual page and the desktop entry (cmake/zoop.desktop.in) are templates that
# zoop-docs (tools/docs/) fills in at build time with the program's name, keys and
# ROM files from the board table; the desktop entry's Exec= and Path= are filled in
# when installing.
#
# ZOOP_ROM_ROOT (default: <prefix>/share/zoop/roms, worked out when installing, so
# `cmake --install build --prefix DIR` moves it too) sets the folder under which each
# program's ROM folder lies; the desktop entries name it in Path=.
#
# ZOOP_DEBIAN_DOCS (the package preset turns it on) installs the manual pages
# compressed, zoop-<board>.6.gz, as Debian's policy has them.
#
# zoop_install_files builds everything that `cmake --install` copies (./zoop install
# and ./zoop package build it, not the whole tree); whoever adds an install() rule
# adds what it copies to it.

include(GNUInstallDirs)
set(ZOOP_ROM_ROOT "" CACHE PATH
    "Folder holding each program's ROM folder <board>/, named by the desktop entries (default: <prefix>/share/zoop/roms)")
set(ZOOP_ICON_SIZES 16 32 48 64 128)
set(ZOOP_INSTALL_MODULE_DIR ${CMAKE_CURRENT_LIST_DIR})
option(ZOOP_DEBIAN_DOCS "Install the manual pages compressed, with the Debian package's copyright and changelog" OFF)
option(ZOOP_PACKAGE_MANAGED "A package manager owns the installed files: menu entries play the player's own ROM folder, with the demo set under ZOOP_ROM_ROOT; no install record" OFF)
add_custom_target(zoop_install_files)
if(ZOOP_DEBIAN_DOCS)
  # gzip is one of Debian's essential packages; -n keeps no name or time, so that the
  # same page always makes the same bytes.
  find_program(ZOOP_GZIP gzip REQUIRED)
endif()

# Before anything is copied: a prefix that a desktop entry cannot name is refused.
# Exec= holds the path in double quotes, so that spaces are kept; a quote, a backslash,
# a backtick, a dollar or a percent sign would need escapes that launchers do not all
# undo alike.
install(CODE "
  if(CMAKE_INSTALL_PREFIX MATCHES \"[\\\"\\\\\\\\`$%]\")
    message(FATAL_ERROR \"a desktop entry cannot name the prefix \${CMAKE_INSTALL_PREFIX}: it holds a quote, a backslash, a backtick, a dollar or a percent sign\")
  endif()
")

# What an earlier install recorded, and the folders this one may make, before anything
# is copied (cmake/install/record_begin.cmake.in); record_end.cmake, installed last
# (zoop_install_record), writes the record.
set(ZOOP_RECORD_PATH ${CMAKE_INSTALL_DATADIR}/zoop/install-record.txt)
if(ZOOP_PACKAGE_MANAGED)
  set(ZOOP_INSTALL_RECORD FALSE)
else()
  set(ZOOP_INSTALL_RECORD TRUE)
endif()
set(ZOOP_INSTALL_FOLDERS "")
# zoop_folders_to(<relative folder>): the folder and those above it, outermost first.
function(zoop_folders_to folder)
  set(folders ${ZOOP_INSTALL_FOLDERS})
  string(REPLACE "/" ";" parts "${folder}")
  set(path "")
  foreach(part IN LISTS parts)
    if(path)
      set(path "${path}/${part}")
    else()
      set(path "${part}")
    endif()
    list(APPEND folders "${path}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(ZOOP_INSTALL_FOLDERS "${folders}" PARENT_SCOPE)
endfunction()
zoop_folders_to(${CMAKE_INSTALL_BINDIR})
zoop_folders_to(${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS ZOOP_ICON_SIZES)
  zoop_folders_to(${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
zoop_folders_to(${CMAKE_INSTALL_MANDIR}/man6)
zoop_folders_to(${CMAKE_INSTALL_DOCDIR})
zoop_folders_to(${CMAKE_INSTALL_DATADIR}/zoop)
if(NOT ZOOP_ROM_ROOT)
  foreach(board IN LISTS ZOOP_BOARDS)
    zoop_folders_to(${CMAKE_INSTALL_DATADIR}/zoop/roms/${board})
  endforeach()
endif()
string(REPLACE ";" "\" \"" ZOOP_INSTALL_FOLDERS_QUOTED "\"${ZOOP_INSTALL_FOLDERS}\"")
configure_file(${ZOOP_INSTALL_MODULE_DIR}/install/record_begin.cmake.in
               ${CMAKE_BINARY_DIR}/install/record_begin.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/install/record_begin.cmake)

# zoop_install_record(): the record of the install, after every other install rule
# (the top-level CMakeLists.txt calls it last).
function(zoop_install_record)
  install(SCRIPT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/install/record_end.cmake)
endfunction()

function(zoop_install_program board)
  set(program zoop-${board})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # The icons, from the board's icon art, one PNG per size.
  set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/${board}/icons)
  set(icon_art ${PROJECT_SOURCE_DIR}/boards/${board}/art/icon)
  if(NOT EXISTS ${icon_art}/palette.txt)
    message(FATAL_ERROR "board '${board}' has no icon art: boards/${board}/art/icon/ (palette.txt and icon.art, docs/DEVELOPING.md)")
  endif()
  file(GLOB icon_art_files CONFIGURE_DEPENDS ${icon_art}/*)
  set(icons "")
  foreach(size IN LISTS ZOOP_ICON_SIZES)
    set(icon ${icon_dir}/${size}x${size}/${program}.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}x${size}
      COMMAND sheetgen icon --art ${icon_art} --size ${size} --out ${icon}
      DEPENDS sheetgen ${icon_art_files}
      COMMENT "sheetgen: the ${size} x ${size} icon of ${program}"
      VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(zoop_${board}_icons ALL DEPENDS ${icons})

  # The manual page, and the desktop entry but for what is known only when installing.
  set(page_dir ${CMAKE_CURRENT_BINARY_DIR}/${board})
  set(man_template ${page_dir}/zoop.6.in)
  configure_file(${ZOOP_INSTALL_MODULE_DIR}/zoop.6.in ${man_template} @ONLY)
  set(man_page ${page_dir}/${program}.6)
  set(desktop_template ${page_dir}/${program}.desktop.in)
  set(keys_file ${PROJECT_SOURCE_DIR}/boards/${board}/help.txt)
  add_custom_command(
    OUTPUT ${man_page} ${desktop_template}
    COMMAND zoop-docs one ${board} ${man_template} ${man_page} ${PROJECT_SOURCE_DIR}/boards
    COMMAND zoop-docs one ${board} ${ZOOP_INSTALL_MODULE_DIR}/zoop.desktop.in ${desktop_template}
            ${PROJECT_SOURCE_DIR}/boards
    DEPENDS zoop-docs ${man_template} ${ZOOP_INSTALL_MODULE_DIR}/zoop.desktop.in ${keys_file}
    COMMENT "zoop-docs: the manual page and desktop entry of ${program}"
    VERBATIM)
  set(installed_page ${man_page})
  if(ZOOP_DEBIAN_DOCS)
    set(installed_page ${man_page}.gz)
    add_custom_command(
      OUTPUT ${installed_page}
      COMMAND ${ZOOP_GZIP} -9nc ${man_page} > ${installed_page}
      DEPENDS ${man_page}
      COMMENT "gzip: the manual page of ${program}")
  endif()
  add_custom_target(zoop_${board}_pages ALL DEPENDS ${installed_page} ${desktop_template})
  install(FILES ${installed_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  add_dependencies(zoop_install_files ${program} zoop_${board}_icons zoop_${board}_pages zoop_${board}_demo)

  # The desktop entry names the installed program and its ROM folder, both under the
  # prefix given when installing (cmake/install/program.cmake.in).
  set(ZOOP_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(ZOOP_DATADIR ${CMAKE_INSTALL_DATADIR})
  set(demo_dir ${CMAKE_BINARY_DIR}/demo/${board})
  if(ZOOP_PACKAGE_MANAGED)
    set(ZOOP_PACKAGE_MANAGED TRUE)
  else()
    set(ZOOP_PACKAGE_MANAGED FALSE)
  endif()
  configure_file(${ZOOP_INSTALL_MODULE_DIR}/install/program.cmake.in
                 ${page_dir}/install_${program}.cmake @ONLY)
  install(SCRIPT ${page_dir}/install_${program}.cmake)
endfunction()
