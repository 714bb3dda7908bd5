zoop_add_test(surface_test.cpp LIBS zoop_raster)
zoop_add_test(font_test.cpp LIBS zoop_raster)
zoop_add_test(probe_sheet_test.cpp LIBS zoop_raster)
zoop_add_test(pacing_test.cpp LIBS zoop_raster)
