# Cross-compiling for 64-bit Windows with Debian's mingw-w64, for Windows XP x64 and Server 2003
# and later. As for 32-bit Windows (mingw-w64-i686.cmake), the programs take the win32 thread
# model, as winpthreads needs GetTickCount64 (Vista), and the tests the POSIX one
# (QUILLMERE_MINGW_THREADS=posix).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
if(NOT QUILLMERE_MINGW_THREADS)
  set(QUILLMERE_MINGW_THREADS win32)
endif()
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-${QUILLMERE_MINGW_THREADS})
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-${QUILLMERE_MINGW_THREADS})
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
