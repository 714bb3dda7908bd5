# cmake -P windows_packages.cmake: the two packages of the Windows folder of programs,
#   <OUT_DIR>/zoop-<VERSION>-windows.zip        README.TXT and each program's folder
#                                               (zoop-<board>.exe beside its demo ROM
#                                               set) as zoop-<VERSION>-windows/
#   <OUT_DIR>/zoop-<VERSION>-windows-setup.exe  its installer (zoop.nsi, with makensis)
# -DWINDOWS_DIR=<folder> -DOUT_DIR=<folder> -DVERSION=<version> -DBOARDS=<a,b,...>
# -DMAKENSIS=<makensis> -DNSI=<zoop.nsi> -DICON=<the installer's .ico>
# [-DURL=<the project's page>]; a warning of makensis fails it.
foreach(var WINDOWS_DIR OUT_DIR VERSION BOARDS MAKENSIS NSI ICON)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "windows_packages.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../ZoopProgramTitle.cmake)

string(REPLACE "," ";" BOARDS "${BOARDS}")
set(name zoop-${VERSION}-windows)
set(stage ${OUT_DIR}/package)

# What the packages hold, each program's folder checked.
if(NOT EXISTS ${WINDOWS_DIR}/README.TXT)
  message(FATAL_ERROR "${WINDOWS_DIR} holds no README.TXT")
endif()
set(folders "")
foreach(board IN LISTS BOARDS)
  zoop_program_title(${board} title)
  if(NOT EXISTS "${WINDOWS_DIR}/${title}/zoop-${board}.exe")
    message(FATAL_ERROR "${WINDOWS_DIR} holds no ${title}/zoop-${board}.exe")
  endif()
  list(APPEND folders "${WINDOWS_DIR}/${title}")
endforeach()

# The zip: cmake's own archiver, so that no zip program is needed. Only what is listed
# goes in, whatever else the folder holds.
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/${name})
file(COPY ${WINDOWS_DIR}/README.TXT ${folders} DESTINATION ${stage}/${name})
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
set(titles "")
foreach(board IN LISTS BOARDS)
  zoop_program_title(${board} title)
  list(APPEND titles "${title}")
  string(APPEND files "  !insertmacro \${CALL} ${board} \"${title}\"\n")
  file(GLOB roms RELATIVE "${WINDOWS_DIR}/${title}" "${WINDOWS_DIR}/${title}/*")
  list(REMOVE_ITEM roms zoop-${board}.exe)
  list(SORT roms)
  string(APPEND sets "!macro ZoopDemoSet_${board} CALL\n")
  foreach(rom IN LISTS roms)
    if(NOT rom MATCHES "^[A-Za-z0-9._-]+$")
      message(FATAL_ERROR "a demo ROM file name the installer would not keep: ${title}/${rom}")
    endif()
    string(APPEND sets "  !insertmacro \${CALL} ${board} \"${title}\" ${rom}\n")
  endforeach()
  string(APPEND sets "!macroend\n")
endforeach()
list(GET BOARDS 0 first_board)
list(GET titles 0 first_title)
list(POP_BACK titles last_title)
string(REPLACE ";" ", " titles "${titles}")
if(titles STREQUAL "")
  set(titles "${last_title}")
else()
  string(APPEND titles " and ${last_title}")
endif()
string(APPEND files "!macroend\n${sets}"
       "!define ZOOP_FIRST_BOARD ${first_board}\n"
       "!define ZOOP_FIRST_TITLE \"${first_title}\"\n"
       "!define ZOOP_TITLES \"${titles}\"\n")
file(WRITE ${OUT_DIR}/installer_files.nsh "${files}")

# The version in the four numbers a Windows version resource holds.
string(REGEX MATCHALL "[0-9]+" numbers "${VERSION}")
list(LENGTH numbers count)
while(count LESS 4)
  list(APPEND numbers 0)
  math(EXPR count "${count} + 1")
endwhile()
list(SUBLIST numbers 0 4 numbers)
string(REPLACE ";" "." version4 "${numbers}")

set(url_define "")
if(URL)
  set(url_define -DURL=${URL})
endif()
execute_process(COMMAND ${MAKENSIS} -V2 -WX -DVERSION=${VERSION} -DVERSION4=${version4}
                        -DSOURCE=${WINDOWS_DIR} -DFILES=${OUT_DIR}/installer_files.nsh
                        -DICON=${ICON} ${url_define}
                        -DOUTFILE=${OUT_DIR}/${name}-setup.exe ${NSI}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "makensis could not make ${OUT_DIR}/${name}-setup.exe")
endif()
