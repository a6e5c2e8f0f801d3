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
    target_precompile_headers(${name} PRIVATE ${TIDALUNE_COMMON_HEADERS})
    target_sources(tidalune PRIVATE $<TARGET_OBJECTS:${name}>)
endfunction()
