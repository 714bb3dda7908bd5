# The Windows packages of the folder of programs windows/ (cmake/ZoopBoards.cmake), made
# by every build (target zoop_windows_packages) with cmake/windows/windows_packages.cmake:
#   zoop-<version>-windows.zip        the folder, README.TXT with it, as
#                                     zoop-<version>-windows/
#   zoop-<version>-windows-setup.exe  its installer, made by Debian's NSIS (makensis)
#                                     from cmake/windows/zoop.nsi
find_program(ZOOP_MAKENSIS makensis REQUIRED)
set(ZOOP_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/zoop-${PROJECT_VERSION}-windows.zip)
set(ZOOP_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/zoop-${PROJECT_VERSION}-windows-setup.exe)
string(REPLACE ";" "," board_names "${ZOOP_BOARDS}")
set(windows_targets "")
foreach(board IN LISTS ZOOP_BOARDS)
  list(APPEND windows_targets zoop_${board}_windows)
endforeach()
add_custom_target(zoop_windows_packages ALL
  COMMAND ${CMAKE_COMMAND} -DWINDOWS_DIR=${CMAKE_BINARY_DIR}/windows -DOUT_DIR=${CMAKE_BINARY_DIR}
          -DVERSION=${PROJECT_VERSION} -DBOARDS=${board_names} -DMAKENSIS=${ZOOP_MAKENSIS}
          -DNSI=${CMAKE_CURRENT_LIST_DIR}/windows/zoop.nsi
          -P ${CMAKE_CURRENT_LIST_DIR}/windows/windows_packages.cmake
  BYPRODUCTS ${ZOOP_WINDOWS_ZIP} ${ZOOP_WINDOWS_SETUP}
  COMMENT "the Windows zip and installer"
  VERBATIM)
add_dependencies(zoop_windows_packages ${windows_targets} zoop_readme_txt)
