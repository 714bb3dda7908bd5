# cmake -P windows_packages.cmake: the two packages of the Windows folder of programs,
#   <OUT_DIR>/zoop-<VERSION>-windows.zip        the folder as zoop-<VERSION>-windows/
#   <OUT_DIR>/zoop-<VERSION>-windows-setup.exe  its installer (zoop.nsi, with makensis)
# -DWINDOWS_DIR=<folder> -DOUT_DIR=<folder> -DVERSION=<version> -DBOARDS=<a,b,...>
# -DMAKENSIS=<makensis> -DNSI=<zoop.nsi>; a warning of makensis fails it.
foreach(var WINDOWS_DIR OUT_DIR VERSION BOARDS MAKENSIS NSI)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "windows_packages.cmake needs -D${var}=...")
  endif()
endforeach()

string(REPLACE "," ";" BOARDS "${BOARDS}")
set(name zoop-${VERSION}-windows)
set(stage ${OUT_DIR}/package)

# The zip: cmake's own archiver, so that no zip program is needed.
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY ${WINDOWS_DIR}/ DESTINATION ${stage}/${name})
file(REMOVE ${OUT_DIR}/${name}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT_DIR}/${name}.zip --format=zip ${name}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot make ${OUT_DIR}/${name}.zip")
endif()
file(REMOVE_RECURSE ${stage})

# The installer's list of programs and demo ROM files.
set(files "; Written by windows_packages.cmake from ${WINDOWS_DIR}.\n!macro ZoopPrograms CALL\n")
set(sets "")
foreach(board IN LISTS BOARDS)
  if(NOT EXISTS ${WINDOWS_DIR}/zoop-${board}.exe OR NOT IS_DIRECTORY ${WINDOWS_DIR}/${board})
    message(FATAL_ERROR "${WINDOWS_DIR} holds no zoop-${board}.exe with its folder ${board}/")
  endif()
  string(SUBSTRING ${board} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${board} 1 -1 rest)
  string(APPEND files "  !insertmacro \${CALL} ${board} \"Zoop ${first}${rest}\"\n")
  file(GLOB roms RELATIVE ${WINDOWS_DIR}/${board} ${WINDOWS_DIR}/${board}/*)
  list(SORT roms)
  string(APPEND sets "!macro ZoopDemoSet_${board} CALL\n")
  foreach(rom IN LISTS roms)
    if(NOT rom MATCHES "^[A-Za-z0-9._-]+$")
      message(FATAL_ERROR "a demo ROM file name the installer would not keep: ${board}/${rom}")
    endif()
    string(APPEND sets "  !insertmacro \${CALL} ${board} ${rom}\n")
  endforeach()
  string(APPEND sets "!macroend\n")
endforeach()
string(APPEND files "!macroend\n${sets}")
file(WRITE ${OUT_DIR}/installer_files.nsh "${files}")

execute_process(COMMAND ${MAKENSIS} -V2 -WX -DVERSION=${VERSION} -DSOURCE=${WINDOWS_DIR}
                        -DFILES=${OUT_DIR}/installer_files.nsh
                        -DOUTFILE=${OUT_DIR}/${name}-setup.exe ${NSI}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "makensis could not make ${OUT_DIR}/${name}-setup.exe")
endif()
