# zoop_add_program(<board>)
#
# The desktop program of one board: executable zoop-<board> in the board's build
# folder (build/boards/<board>/), built from boards/<board>/main.cpp and linked with
# the board library zoop_<board>, its embedded resources zoop_<board>_resources
# (cmake/ZoopResources.cmake) and the SDL2 shell. Call it from the board's
# CMakeLists.txt after both libraries exist:
#
#     zoop_add_resources(quarble PROGRAM_NAME "Zoop Quarble" LAYOUT quarble ART_DIR ...)
#     zoop_add_program(quarble)
function(zoop_add_program board)
  foreach(library IN ITEMS zoop_${board} zoop_${board}_resources zoop_host_sdl)
    if(NOT TARGET ${library})
      message(FATAL_ERROR "zoop_add_program(${board}): library ${library} is not defined")
    endif()
  endforeach()
  add_executable(zoop-${board} main.cpp)
  target_link_libraries(zoop-${board} PRIVATE zoop_${board} zoop_${board}_resources zoop_host_sdl)
  set_target_properties(zoop-${board} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
