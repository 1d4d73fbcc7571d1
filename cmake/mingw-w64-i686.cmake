# Cross-compiling for 32-bit Windows with Debian's mingw-w64, for Windows 2000 and later. The
# programs take the win32 thread model: the POSIX one links winpthreads, which needs
# GetTickCount64 (Vista) and AddVectoredExceptionHandler (XP); the program runs on one thread and
# needs neither. The tests take the POSIX model (QUILLMERE_MINGW_THREADS=posix), as GoogleTest
# and the tests' own threads need std::thread and std::mutex, which the win32 model of GCC 12
# lacks; they run under 32-bit Wine (Debian's wine32).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
if(NOT QUILLMERE_MINGW_THREADS)
  set(QUILLMERE_MINGW_THREADS win32)
endif()
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${QUILLMERE_MINGW_THREADS})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${QUILLMERE_MINGW_THREADS})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
