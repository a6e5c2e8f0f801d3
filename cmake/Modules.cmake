# The standard headers that nearly every source needs; parsing them is most of a small file's build time.
set(TIDALUNE_COMMON_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <mutex> <optional> <set> <span> <string>
    <string_view> <unordered_map> <vector>)

# Builds every source under the calling folder into the game library.
function(tidalune_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE tidalune_options tidalune_dependencies)
    # The layers share their compiler options, so one precompiled header serves them all; a copy for each layer
    # would cost a build folder some hundreds of megabytes.
    get_property(owner GLOBAL PROPERTY TIDALUNE_LAYER_PCH)
    if(owner)
        target_precompile_headers(${name} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${name} PRIVATE ${TIDALUNE_COMMON_HEADERS})
        set_property(GLOBAL PROPERTY TIDALUNE_LAYER_PCH ${name})
    endif()
    target_sources(tidalune PRIVATE $<TARGET_OBJECTS:${name}>)
endfunction()
