# The Windows packages of the folder of programs windows/ (cmake/ZoopBoards.cmake), made
# by the build (target zoop_windows_packages) with cmake/windows/windows_packages.cmake:
#   zoop-<version>-windows.zip        README.TXT and each program's folder, as
#                                     zoop-<version>-windows/
#   zoop-<version>-windows-setup.exe  its installer, made by Debian's NSIS (makensis)
#                                     from cmake/windows/zoop.nsi, with the first listed
#                                     program's icon
# ZOOP_PROJECT_URL, when set, is the page the system's list of apps links to.
find_program(ZOOP_MAKENSIS makensis REQUIRED)
set(ZOOP_PROJECT_URL "" CACHE STRING "The project's web page, for the Windows uninstall entry (none: left out)")
list(GET ZOOP_BOARDS 0 icon_board)
set(ZOOP_WINDOWS_ICON ${CMAKE_BINARY_DIR}/boards/${icon_board}/${icon_board}_resources/${icon_board}.ico)
set(ZOOP_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/zoop-${PROJECT_VERSION}-windows.zip)
set(ZOOP_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/zoop-${PROJECT_VERSION}-windows-setup.exe)
string(REPLACE ";" "," board_names "${ZOOP_BOARDS}")
# Made again when a program, a demo ROM set, README.TXT or the installer's script changes.
set(windows_targets "")
set(inputs ${ZOOP_README_TXT} ${ZOOP_WINDOWS_ICON} ${CMAKE_CURRENT_LIST_DIR}/windows/zoop.nsi
    ${CMAKE_CURRENT_LIST_DIR}/windows/windows_packages.cmake ${CMAKE_CURRENT_LIST_DIR}/ZoopProgramTitle.cmake)
foreach(board IN LISTS ZOOP_BOARDS)
  list(APPEND windows_targets zoop_${board}_windows)
  list(APPEND inputs $<TARGET_FILE:zoop-${board}> ${CMAKE_BINARY_DIR}/boards/${board}/${board}_demo.stamp)
endforeach()
add_custom_command(
  OUTPUT ${ZOOP_WINDOWS_ZIP} ${ZOOP_WINDOWS_SETUP}
  COMMAND ${CMAKE_COMMAND} -DWINDOWS_DIR=${CMAKE_BINARY_DIR}/windows -DOUT_DIR=${CMAKE_BINARY_DIR}
          -DVERSION=${PROJECT_VERSION} -DBOARDS=${board_names} -DMAKENSIS=${ZOOP_MAKENSIS}
          -DNSI=${CMAKE_CURRENT_LIST_DIR}/windows/zoop.nsi -DICON=${ZOOP_WINDOWS_ICON}
          -DURL=${ZOOP_PROJECT_URL}
          -P ${CMAKE_CURRENT_LIST_DIR}/windows/windows_packages.cmake
  DEPENDS ${inputs} ${windows_targets} zoop_readme_txt
  COMMENT "the Windows zip and installer"
  VERBATIM)
add_custom_target(zoop_windows_packages ALL DEPENDS ${ZOOP_WINDOWS_ZIP} ${ZOOP_WINDOWS_SETUP})
