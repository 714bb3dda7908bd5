# Toolchain file: a Windows build of the programs with MinGW-w64 on a Linux machine.
#
#     cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#           -DZOOP_HOST_TOOLS=build
#
# The posix flavour of the compilers has std::thread and std::mutex. Everything is
# linked statically, so a program needs no DLL beyond the system's. Tests run under
# Wine (CMAKE_CROSSCOMPILING_EMULATOR). The build's own tools (sheetgen,
# zoop-romsplit) must run here: ZOOP_HOST_TOOLS names the native build that has them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(zoop_mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${zoop_mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zoop_mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${zoop_mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${zoop_mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(ZOOP_WINE wine)
if(ZOOP_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZOOP_WINE})
endif()
