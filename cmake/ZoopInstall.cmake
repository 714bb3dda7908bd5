# zoop_install_program(<board>): what `cmake --install` puts under the prefix for one
# program of boards/boards.list:
#
#   bin/zoop-<board>                                   the program
#   share/icons/hicolor/<N>x<N>/apps/zoop-<board>.png  its icon at 16, 32, 48, 64, 128
#                                                      pixels, made at build time by
#                                                      sheetgen from the board's icon
#                                                      art (boards/<board>/art/icon/)
#   share/applications/zoop-<board>.desktop            its desktop entry; Path= is the
#                                                      folder it starts in, where the ROM
#                                                      files go: ZOOP_ROM_ROOT/<board>
#   share/zoop/roms/<board>/                           that folder, made empty (by default)
#   share/man/man6/zoop-<board>.6                      its manual page, from the template
#                                                      cmake/zoop.6.in
# and, once, share/doc/zoop/README.TXT.
#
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
  # prefix given when installing.
  install(CODE "
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    set(executable \"\${prefix}/${CMAKE_INSTALL_BINDIR}/${program}\")
    # Exec= holds the path in double quotes, so that spaces are kept; these characters
    # would need escapes that launchers do not all undo alike.
    if(executable MATCHES \"[\\\"\\\\\\\\`$%]\")
      message(FATAL_ERROR \"a desktop entry cannot name \${executable}: its path holds a quote, a backslash, a backtick, a dollar or a percent sign\")
    endif()
    set(ZOOP_DESKTOP_EXEC \"\\\"\${executable}\\\"\")
    set(rom_root \"${ZOOP_ROM_ROOT}\")
    if(NOT rom_root)
      set(rom_root \"\${prefix}/${CMAKE_INSTALL_DATADIR}/zoop/roms\")
    endif()
    set(rom_folder \"\${rom_root}/${board}\")
    set(ZOOP_DESKTOP_PATH \"\${rom_folder}\")
    set(entry \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/${program}.desktop\")
    # A Path= the user changed in an earlier install is kept.
    if(EXISTS \"\${entry}\")
      file(STRINGS \"\${entry}\" kept_path REGEX \"^Path=\")
      if(kept_path)
        list(GET kept_path 0 kept_path)
        string(REGEX REPLACE \"^Path=\" \"\" kept_path \"\${kept_path}\")
        if(NOT kept_path STREQUAL \"\")
          set(ZOOP_DESKTOP_PATH \"\${kept_path}\")
        endif()
      endif()
    endif()
    message(STATUS \"Installing: \${entry}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
    configure_file(\"${desktop_template}\" \"\${entry}\" @ONLY)
    # The default ROM folder, and the demo ROM set in it while it holds no files: a
    # freshly installed program plays at once, and a user's files are never touched.
    set(folder \"\$ENV{DESTDIR}\${rom_folder}\")
    file(MAKE_DIRECTORY \"\${folder}\")
    file(GLOB held \"\${folder}/*\")
    if(NOT held)
      message(STATUS \"Installing: \${folder}/ (the demo ROM set)\")
      file(GLOB demo_files \"${CMAKE_BINARY_DIR}/demo/${board}/*\")
      if(NOT demo_files)
        message(FATAL_ERROR \"the demo ROM set of ${program} is not built (${CMAKE_BINARY_DIR}/demo/${board}/ holds nothing): build the target zoop_install_files first\")
      endif()
      set(sums \"\")
      foreach(rom IN LISTS demo_files)
        get_filename_component(name \"\${rom}\" NAME)
        file(COPY \"\${rom}\" DESTINATION \"\${folder}\")
        file(SHA256 \"\${rom}\" sum)
        string(APPEND sums \"\${sum}  \${name}\\n\")
      endforeach()
      # What the demo set was, so that uninstalling removes these files and only these.
      set(record \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/zoop/demo/${board}.sha256\")
      file(WRITE \"\${record}\" \"\${sums}\")
    endif()
  ")
endfunction()
