# 32-bit x86 made to behave as the boxes' ARM does where a program can tell: char is unsigned, and floating point is
# done in the types' own precision (SSE), never in the x87's wider registers. Unlike an ARM build, it runs on the build
# machine.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triplet i686-linux-gnu)
set(multiarch i386-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
set(CMAKE_C_FLAGS_INIT "-funsigned-char -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-funsigned-char -msse2 -mfpmath=sse")
