# cmake -DPASMO=... -DSOURCE=... -DIMAGE=... -DSYMBOLS=... -P ZoopAssemble.cmake
#
# Assembles one demo program with pasmo (zoop_add_demo's first step). pasmo stops at an
# error, but a program that runs past an address it pads to (a negative DEFS count) or
# past 0xFFFF only makes it warn and still write an image: here any warning fails, and
# the image is removed, so that a program which does not fit its ROM files stops the
# build with pasmo's own words.
cmake_minimum_required(VERSION 3.25)
foreach(argument IN ITEMS PASMO SOURCE IMAGE SYMBOLS)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "ZoopAssemble.cmake needs -D${argument}=...")
  endif()
endforeach()
execute_process(
  COMMAND ${PASMO} --bin ${SOURCE} ${IMAGE} ${SYMBOLS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE said
  ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR said MATCHES "WARNING")
  file(REMOVE ${IMAGE} ${SYMBOLS})
  string(STRIP "${said}" said)
  # NOTICE keeps the lines as they are, where an error's text is wrapped.
  message(NOTICE "${said}")
  if(result EQUAL 0)
    message(NOTICE "${SOURCE}: pasmo warned, so the program does not fit where it is put "
                   "(a DEFS that pads to an address the code has passed)")
  else()
    message(NOTICE "${SOURCE}: pasmo failed (${result})")
  endif()
  message(FATAL_ERROR "the demo program was not assembled")
endif()
