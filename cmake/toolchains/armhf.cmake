# 32-bit ARM with hardware floating point, the TV boxes' processor: `cmake --preset armhf`.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triplet arm-linux-gnueabihf)
set(multiarch arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
# GCC notes where versions 7.1 and 10.1 changed how some arguments are passed; that matters only beside code that an
# older compiler built, and the library has none.
set(CMAKE_C_FLAGS_INIT -Wno-psabi)
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
