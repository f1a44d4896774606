# Sources are found by folder, so adding a file never means editing a list.

add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
  <span> <string> <unordered_map> <variant> <vector> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp PARENT_SCOPE)
endfunction()

# The include path of a target holds a link to its own folder and nothing else, so an upward include does not compile.
function(expose_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

function(add_layer target folder)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
  find_sources(sources ${folder})
  add_library(${target} STATIC ${sources})
  expose_headers(${target} ${folder})
  target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

function(add_program target folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  find_sources(sources ${folder})
  add_executable(${target} ${sources})
  expose_headers(${target} ${folder})
  target_link_libraries(${target} PRIVATE ${ARG_USES})
  target_precompile_headers(${target} REUSE_FROM precompiled)
  add_dependencies(${target} content)
endfunction()
