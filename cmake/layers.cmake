# What every file may count on: the include root, glm and fmt.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT ROVIRAZ_VERSION="${PROJECT_VERSION}")
target_link_libraries(common INTERFACE glm::glm fmt::fmt Threads::Threads)

# Only headers that never change are precompiled, so no edit of ours rebuilds the precompiled file.
set(STABLE_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# One layer: the sources of its FOLDERS, the layers that it stands ABOVE, and the libraries that it USES privately.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;ABOVE;USES" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE common ${LAYER_ABOVE})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${LAYER_ABOVE} PRIVATE ${LAYER_USES})
    target_precompile_headers(${name} PRIVATE ${STABLE_HEADERS})
endfunction()
