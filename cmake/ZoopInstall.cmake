# zoop_install_program(<board>): what `cmake --install` puts under the prefix for one
# program of boards/boards.list:
#
#   bin/zoop-<board>                                   the program
#   share/icons/hicolor/<N>x<N>/apps/zoop-<board>.png  its icon at 16, 32, 48, 64, 128
#                                                      pixels, made at build time by
#                                                      zoop-run from a frame of its demo
#                                                      (the board's own sheets)
#   share/applications/zoop-<board>.desktop            its desktop entry; Path= is the
#                                                      folder it starts in, where the ROM
#                                                      files go: ZOOP_ROM_ROOT/<board>
#   share/zoop/roms/<board>/                           that folder, made empty (by default)
#   share/man/man6/zoop-<board>.6                      its manual page, from its help text
#                                                      and ROM table
# and, once, share/doc/zoop/README.TXT.
#
# ZOOP_ROM_ROOT (default: <prefix>/share/zoop/roms, worked out when installing, so
# `cmake --install build --prefix DIR` moves it too) sets the folder under which each
# program's ROM folder lies; the desktop entries name it in Path=.

include(GNUInstallDirs)
set(ZOOP_ROM_ROOT "" CACHE PATH
    "Folder holding each program's ROM folder <board>/, named by the desktop entries (default: <prefix>/share/zoop/roms)")
set(ZOOP_ICON_SIZES 16 32 48 64 128)
set(ZOOP_ICON_FRAME 60)  # the demo frame the icons are made from
set(ZOOP_INSTALL_MODULE_DIR ${CMAKE_CURRENT_LIST_DIR})

# The manual page of a program, written when CMake configures.
function(zoop_write_man_page board file)
  string(SUBSTRING ${board} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${board} 1 -1 rest)
  set(name "Zoop ${first}${rest}")
  string(TOUPPER "zoop-${board}" upper)
  file(READ ${PROJECT_SOURCE_DIR}/boards/${board}/help.txt help)
  string(REGEX REPLACE "(^|\n)ROM files:.*$" "" keys "${help}")
  string(REGEX REPLACE "^keys: *" "" keys "${keys}")
  string(REGEX REPLACE "[ \n]+" " " keys "${keys}")
  string(STRIP "${keys}" keys)
  get_property(table GLOBAL PROPERTY ZOOP_ROM_TABLE_${board})
  set(roms "")
  foreach(entry IN LISTS table)
    string(REGEX REPLACE "=[0-9]+$" "" rom "${entry}")
    string(REGEX REPLACE "^.*=" "" bytes "${entry}")
    string(APPEND roms ".TP\n.B ${rom}\n${bytes} bytes\n")
  endforeach()
  set(text "")
  string(APPEND text ".TH ${upper} 6 \"\" \"Zoop ${PROJECT_VERSION}\" \"Games\"\n")
  string(APPEND text ".SH NAME\nzoop-${board} \\- ${name}, an arcade machine emulator in a small window\n")
  string(APPEND text ".SH SYNOPSIS\n.B zoop-${board}\n.RB [ \\-\\-zoom\n.IR N ]\n.RB [ \\-\\-true\\-clock ]\n")
  string(APPEND text ".br\n.B zoop-${board}\n.BR \\-\\-help \" | \" \\-\\-version\n")
  string(APPEND text ".SH DESCRIPTION\n.B zoop-${board}\nemulates one Z80 arcade machine and plays its game in a small borderless window,\n")
  string(APPEND text "a quarter of the arcade size, from the machine's ROM files, which it does not carry.\n")
  string(APPEND text "It reads them from the current directory, under the names below written in any case;\n")
  string(APPEND text "a file that is not there is also looked for as an entry of that name in the zip archives there.\n")
  string(APPEND text "It shows a splash for three seconds, then the game.\n")
  string(APPEND text "Without a complete set it shows a box \\(lqError\\(rq and names the missing files on standard error.\n")
  string(APPEND text ".PP\nDrag the window with the left mouse button. Escape quits. Keys: ${keys}.\n")
  string(APPEND text ".SH OPTIONS\n.TP\n.BI \\-\\-zoom \" N\"\nShow the window\n.I N\ntimes larger, 1 to 8 (default 1); the pixels stay square and sharp.\n")
  string(APPEND text ".TP\n.B \\-\\-true\\-clock\nHold every 20 ms time slice of the machine to 20 ms of real time, so that it runs at its own clock.\n")
  string(APPEND text "Without it each drawn frame waits 20 ms: a machine that draws on every second slice runs\ntwo slices per 20 ms, twice its clock (on every third, three times).\n")
  string(APPEND text ".TP\n.B \\-\\-help\nThe options, the keys and the ROM files.\n.TP\n.B \\-\\-version\nThe program's name and version.\n")
  string(APPEND text ".SH FILES\nThe ROM files, in the current directory:\n${roms}")
  string(APPEND text ".PP\nThe desktop entry\n.I zoop-${board}.desktop\nstarts the program in the folder named by its\n.B Path=\nline.\n")
  string(APPEND text "README.TXT, in share/doc/zoop under the installation prefix, says where to put the ROM files.\n")
  string(APPEND text ".SH EXIT STATUS\n0 when the program ends, also when another copy is already running; 1 without a display;\n2 for an unknown argument.\n")
  file(WRITE ${file} "${text}")
endfunction()

function(zoop_install_program board)
  set(program zoop-${board})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # The icons, from the demo frame, one PNG per size.
  set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/${board}/icons)
  set(icons "")
  foreach(size IN LISTS ZOOP_ICON_SIZES)
    set(icon ${icon_dir}/${size}x${size}/${program}.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}x${size}
      COMMAND zoop-run ${board} --frames ${ZOOP_ICON_FRAME} --png ${icon} --icon ${size}
      DEPENDS zoop-run zoop_${board}_demo
      COMMENT "zoop-run: the ${size} x ${size} icon of ${program}"
      VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(zoop_${board}_icons ALL DEPENDS ${icons})

  set(man_page ${CMAKE_CURRENT_BINARY_DIR}/${board}/${program}.6)
  zoop_write_man_page(${board} ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

  # The desktop entry names the installed program and its ROM folder, both under the
  # prefix given when installing.
  string(SUBSTRING ${board} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${board} 1 -1 rest)
  install(CODE "
    set(ZOOP_DESKTOP_BOARD \"${board}\")
    set(ZOOP_DESKTOP_NAME \"Zoop ${first}${rest}\")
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
    set(ZOOP_DESKTOP_PATH \"\${rom_root}/${board}\")
    set(entry \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/${program}.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${ZOOP_INSTALL_MODULE_DIR}/zoop.desktop.in\" \"\${entry}\" @ONLY)
    if(NOT EXISTS \"\$ENV{DESTDIR}\${ZOOP_DESKTOP_PATH}\")
      message(STATUS \"Installing: \$ENV{DESTDIR}\${ZOOP_DESKTOP_PATH}/ (the ROM folder)\")
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${ZOOP_DESKTOP_PATH}\")
    endif()
  ")
endfunction()
