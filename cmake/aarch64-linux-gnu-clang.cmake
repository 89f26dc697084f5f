# 64-bit ARM Linux with clang, on the libraries and binutils of Debian's cross compilers
# (scripts/setup.sh --cross installs them, and --test clang):
#     cmake -B build/aarch64-clang --toolchain cmake/aarch64-linux-gnu-clang.cmake
include(${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu.cmake)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
