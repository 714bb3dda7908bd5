# Start-up, window procedure, splash, emulation thread and shutdown over the headless
# host; the SDL host's key map and single-instance lock.
if(TARGET zoop_host_headless AND TARGET zoop_test_board)
  zoop_add_test(app_test.cpp LIBS zoop_host_headless zoop_test_board)
  zoop_add_test(splash_test.cpp LIBS zoop_host_headless zoop_test_board)
endif()
if(TARGET zoop_host_sdl)
  zoop_add_test(host/sdl/instance_lock_test.cpp LIBS zoop_host_sdl)
  zoop_add_test(host/sdl/key_map_test.cpp LIBS zoop_host_sdl)
endif()
