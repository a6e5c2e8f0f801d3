# Language, warnings and code generation, shared by every target through `tidalune_options`.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(TIDALUNE_SANITIZERS "" CACHE STRING "Sanitizers to build with, such as address,undefined")

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # The sloppiness lets ccache keep objects that were built with a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_library(tidalune_options INTERFACE)
target_include_directories(tidalune_options INTERFACE ${PROJECT_SOURCE_DIR})

# The catch rule is single precision in a fixed order, so the compiler must not fuse operations.
target_compile_options(tidalune_options INTERFACE
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -ffp-contract=off -fno-semantic-interposition -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # When it optimises, GCC 12 reports overlaps and overruns inside std::string that cannot happen.
    target_compile_options(tidalune_options INTERFACE
        -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -fpch-preprocess)
else()
    # Some scenes hide a virtual function on purpose, and say so where they do.
    target_compile_options(tidalune_options INTERFACE -Wno-overloaded-virtual)
endif()

# Cross links stay with the cross compiler's own linker.
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    target_link_options(tidalune_options INTERFACE -fuse-ld=mold)
endif()

if(TIDALUNE_SANITIZERS)
    target_compile_options(tidalune_options INTERFACE
        -fsanitize=${TIDALUNE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tidalune_options INTERFACE -fsanitize=${TIDALUNE_SANITIZERS})
endif()
