# Decoding embedded bitmaps (tests/shell/host/).
if(TARGET zoop_bitmap_decode AND TARGET zoop_sheetgen)
  zoop_add_test(host/bitmap_decode_test.cpp LIBS zoop_bitmap_decode zoop_sheetgen)
endif()
