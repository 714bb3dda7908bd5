# zoop_shell: start-up, window procedure, splash and the emulation thread, over the
# Host interface. No window system here.
add_library(zoop_shell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/programs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/splash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/emulation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_procedure.cpp
)
target_include_directories(zoop_shell PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zoop_shell PUBLIC zoop_raster zoop_machine Threads::Threads)

# The two hosts decode bitmaps with zoop_bitmap_decode.
if(TARGET zoop_bitmap_decode)
  # zoop_host_headless: virtual clock, scripted events, captured frames (tests, zoop-run).
  add_library(zoop_host_headless STATIC
    ${CMAKE_CURRENT_LIST_DIR}/host/headless/headless_host.cpp
  )
  target_link_libraries(zoop_host_headless PUBLIC zoop_shell zoop_bitmap_decode)

  # zoop_host_sdl: the SDL2 window and runProgram(), what a program's main.cpp links.
  find_package(SDL2 REQUIRED)
  add_library(zoop_host_sdl STATIC
    ${CMAKE_CURRENT_LIST_DIR}/host/sdl/sdl_host.cpp
    ${CMAKE_CURRENT_LIST_DIR}/host/sdl/key_map.cpp
    ${CMAKE_CURRENT_LIST_DIR}/host/sdl/instance_lock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_main.cpp
  )
  target_link_libraries(zoop_host_sdl PUBLIC zoop_shell zoop_bitmap_decode SDL2::SDL2)
endif()
