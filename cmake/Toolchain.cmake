# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Float contraction is off so that a seed gives the same match on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off -pipe)

set(GULPMAW_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(GULPMAW_SANITIZE)
    add_compile_options(-fsanitize=${GULPMAW_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${GULPMAW_SANITIZE})
endif()

# Relative paths in the cache key let several checkouts share their objects.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(GULPMAW_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every .cpp below FOLDERS, compiled at OPTIMIZE, so that adding a file touches no list.
function(gulpmaw_sources target)
    cmake_parse_arguments(ARG "" "OPTIMIZE" "FOLDERS;PRECOMPILE" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_compile_options(${target} PRIVATE ${ARG_OPTIMIZE})
    target_precompile_headers(${target} PRIVATE ${GULPMAW_COMMON_HEADERS} ${ARG_PRECOMPILE})
endfunction()
