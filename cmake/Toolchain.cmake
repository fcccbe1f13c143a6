# How everything is compiled and linked.

option(QUORVEX_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
set(QUORVEX_GAME_OPTIONS "" CACHE STRING "More compiler options for src/game and the tests")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Woverloaded-virtual
  -Wno-missing-field-initializers)
# No fused multiply-add: a recorded play must come out the same on every processor.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlapping copies in plain std::string concatenation (GCC bug 105329), and at
  # -O3, the default of a hand-made release build, copies past any object's size in two of them.
  add_compile_options(-Wno-restrict -Wno-error=stringop-overflow)
  # Lets ccache see through precompiled headers.
  add_compile_options(-fpch-preprocess)
endif()

if(QUORVEX_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(QUORVEX_COMMON_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional>
  <span> <string> <unordered_map> <vector> <glm/geometric.hpp> <glm/mat4x4.hpp>)

function(quorvex_sources variable folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
