# Cross-compiles the 32-bit Windows build with Debian's mingw-w64 toolchain:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(OVALORA_MINGW_TRIPLET i686-w64-mingw32)
# The posix threading variant: its libstdc++ has std::thread and friends, and
# links winpthread statically below like the rest of the runtime.
find_program(CMAKE_CXX_COMPILER NAMES ${OVALORA_MINGW_TRIPLET}-g++-posix ${OVALORA_MINGW_TRIPLET}-g++
    REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${OVALORA_MINGW_TRIPLET}-gcc-posix ${OVALORA_MINGW_TRIPLET}-gcc
    REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${OVALORA_MINGW_TRIPLET}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${OVALORA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime goes into each executable, so it imports system DLLs only.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
