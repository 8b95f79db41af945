# Cross-compiles for 64-bit Windows with MinGW-w64 (Debian and Ubuntu:
# apt-get install g++-mingw-w64-x86-64-posix). The posix flavour of the
# compiler is the one with std::thread and the rest of the threading
# support the standard library needs.
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ordane_mingw_prefix x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${ordane_mingw_prefix}-g++-posix ${ordane_mingw_prefix}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${ordane_mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ordane_mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The program stands alone: the compiler's runtime (libstdc++, libgcc,
# winpthread) is linked in, so no DLL of the cross compiler has to travel
# with ordane.exe.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
