# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT
#
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads, which Qt needs for
# std::thread and std::mutex). Used both for the static Qt that scripts/windows builds and, through
# Qt's own qt.toolchain.cmake, for the program.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QELVORAN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QELVORAN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QELVORAN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QELVORAN_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW tree only, never from the build machine's Linux.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QELVORAN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
