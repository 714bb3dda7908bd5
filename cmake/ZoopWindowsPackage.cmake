# The Windows packages of the folder of programs windows/ (cmake/ZoopBoards.cmake), made
# by the build (target zoop_windows_packages) with cmake/windows/windows_packages.cmake:
#   zoop-<version>-windows.zip        the folder, README.TXT with it, as
#                                     zoop-<version>-windows/
#   zoop-<version>-windows-setup.exe  its installer, made by Debian's NSIS (makensis)
#                                     from cmake/windows/zoop.nsi
find_program(ZOOP_MAKENSIS makensis REQUIRED)
set(ZOOP_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/zoop-${PROJECT_VERSION}-windows.zip)
set(ZOOP_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/zoop-${PROJECT_VERSION}-windows-setup.exe)
string(REPLACE ";" "," board_names "${ZOOP_BOARDS}")
# Made again when a program, a demo ROM set, README.TXT or the installer's script changes.
set(windows_targets "")
set(inputs ${ZOOP_README_TXT} ${CMAKE_CURRENT_LIST_DIR}/windows/zoop.nsi
    ${CMAKE_CURRENT_LIST_DIR}/windows/windows_packages.cmake)
foreach(board IN LISTS ZOOP_BOARDS)
  list(APPEND windows_targets zoop_${board}_windows)
  list(APPEND inputs $<TARGET_FILE:zoop-${board}> ${CMAKE_BINARY_DIR}/boards/${board}/${board}_demo.stamp)
endforeach()
add_custom_command(
  OUTPUT ${ZOOP_WINDOWS_ZIP} ${ZOOP_WINDOWS_SETUP}
  COMMAND ${CMAKE_COMMAND} -DWINDOWS_DIR=${CMAKE_BINARY_DIR}/windows -DOUT_DIR=${CMAKE_BINARY_DIR}
          -DVERSION=${PROJECT_VERSION} -DBOARDS=${board_names} -DMAKENSIS=${ZOOP_MAKENSIS}
          -DNSI=${CMAKE_CURRENT_LIST_DIR}/windows/zoop.nsi
          -P ${CMAKE_CURRENT_LIST_DIR}/windows/windows_packages.cmake
  DEPENDS ${inputs} ${windows_targets} zoop_readme_txt
  COMMENT "the Windows zip and installer"
  VERBATIM)
add_custom_target(zoop_windows_packages ALL DEPENDS ${ZOOP_WINDOWS_ZIP} ${ZOOP_WINDOWS_SETUP})
