# zoop_program_title(<board> <var>): the program's name, "Zoop" and the board's name
# with a capital ("Zoop Quarble"), as its program table has it; the Windows folder of
# the program and its Start menu entry are named so. Included by cmake/ZoopBoards.cmake
# and by cmake/windows/windows_packages.cmake (a script of its own).
function(zoop_program_title board var)
  string(SUBSTRING ${board} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${board} 1 -1 rest)
  set(${var} "Zoop ${first}${rest}" PARENT_SCOPE)
endfunction()
