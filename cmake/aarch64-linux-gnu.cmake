# 64-bit ARM Linux with Debian's cross compilers (g++-aarch64-linux-gnu), the target's programs
# run under qemu-user (bash scripts/setup.sh --cross installs them all):
#     cmake -B build/aarch64 --toolchain cmake/aarch64-linux-gnu.cmake
# An example for other targets: a cross build needs no more of a toolchain file than this.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The target's libraries are in the cross compiler's own root and, for Debian's :arm64 packages
# (libgtest-dev:arm64 and the like), in the system's multiarch folders.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Plain qemu-aarch64 takes the loader and C library of libc6:arm64 from the system root. With
# -L /usr/aarch64-linux-gnu it would mix in the cross compiler's copies of them.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
endif()
