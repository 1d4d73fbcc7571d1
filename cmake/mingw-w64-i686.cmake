# Cross-compiling for 32-bit Windows with Debian's mingw-w64, for Windows 2000 and later. The
# win32 thread model: the POSIX one links winpthreads, which needs GetTickCount64 (Vista) and
# AddVectoredExceptionHandler (XP); the program runs on one thread and needs neither. Only the
# programs are built: there is no 32-bit Wine here to run tests under.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
