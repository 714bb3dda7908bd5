cmake_minimum_required(VERSION 3.25)
# Runs `sheetgen import` (the build step for -DZOOP_ART_DIR) on each folder of own/
# with the sheet ids the build passes, and checks its result and message. Arguments:
# SHEETGEN, OWN_DIR, WORK_DIR.
set(cases
  # folder  ids      exit   what the message must say
  "good|102,103|0|"
  "narrow|102,103|1|narrow/quarble/102\\.bmp: 510 x 64 at 4 bits per pixel, wrong width. bitmap 102 of layout quarble must be 512 x 64 at 4 bits per pixel"
  "deep|102,103|1|deep/quarble/103\\.bmp: 256 x 512 at 8 bits per pixel, wrong depth"
  "missing|102,103|1|missing/quarble/103\\.bmp: file not found"
  "good|102,104|1|the build gives layout quarble the sheet ids 102,104 .*, but its sheets are 102,103"
)
set(failures "")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 folder)
  list(GET fields 1 ids)
  list(GET fields 2 expected_exit)
  list(LENGTH fields n)
  set(expected_text "")
  if(n GREATER 3)
    list(GET fields 3 expected_text)
  endif()
  file(REMOVE_RECURSE ${WORK_DIR}/${folder})
  execute_process(
    COMMAND ${SHEETGEN} import --layout quarble --ids ${ids} --from ${OWN_DIR}/${folder}/quarble
            --out-dir ${WORK_DIR}/${folder}
    RESULT_VARIABLE exit_code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(expected_exit EQUAL 0)
    if(NOT exit_code EQUAL 0)
      string(APPEND failures "${folder}: expected success, got ${exit_code}: ${out}\n")
    endif()
    foreach(id 102 103)
      if(NOT EXISTS ${WORK_DIR}/${folder}/${id}.bmp)
        string(APPEND failures "${folder}: ${id}.bmp was not copied\n")
      endif()
    endforeach()
  else()
    if(exit_code EQUAL 0)
      string(APPEND failures "${folder}: expected a failure, sheetgen succeeded\n")
    endif()
    if(NOT out MATCHES "${expected_text}")
      string(APPEND failures "${folder}: message does not match '${expected_text}':\n${out}\n")
    endif()
    if(EXISTS ${WORK_DIR}/${folder}/102.bmp OR EXISTS ${WORK_DIR}/${folder}/103.bmp)
      string(APPEND failures "${folder}: files were copied although the check failed\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
