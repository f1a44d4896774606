# Bakes content/ into the folder "content" beside the programs, one rule a source file.
set(SOURCES ${PROJECT_SOURCE_DIR}/content)
set(BAKED ${PROJECT_BINARY_DIR}/content)
set(BAKERS ${PROJECT_SOURCE_DIR}/tools/bake)

# Runs `command SOURCE OUTPUT` for every file of one kind under `from`, and appends the outputs to the list `result`.
function(bake_each result from pattern to extension)
  cmake_parse_arguments(ARG "" "" "COMMAND" ${ARGN})
  list(GET ARG_COMMAND 0 program)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${from} ${from}/${pattern})
  foreach(file ${files})
    cmake_path(REPLACE_EXTENSION file ${extension} OUTPUT_VARIABLE output)
    add_custom_command(OUTPUT ${to}/${output} DEPENDS ${from}/${file} ${program} COMMENT "Baking ${file}"
                       COMMAND ${ARG_COMMAND} ${from}/${file} ${to}/${output})
    list(APPEND ${result} ${to}/${output})
  endforeach()
  set(${result} ${${result}} PARENT_SCOPE)
endfunction()

find_path(FONT_FOLDER Mplus2-Black.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
bake_each(baked ${FONT_FOLDER} Mplus2-B*.otf ${BAKED}/fonts otf COMMAND ${CMAKE_COMMAND} -E copy)
bake_each(baked ${SOURCES} *.json ${BAKED} json COMMAND ${CMAKE_COMMAND} -E copy)
bake_each(baked ${SOURCES}/audio *.abc ${BAKED}/audio ogg COMMAND ${BAKERS}/bake-sound.sh)
bake_each(pictures ${SOURCES}/art *.svg ${PROJECT_BINARY_DIR}/pictures png COMMAND ${BAKERS}/bake-sprite.sh)

add_executable(pack-atlas tools/bake/PackAtlas.cpp)
target_compile_options(pack-atlas PRIVATE -O2 -fno-sanitize=all)
target_link_libraries(pack-atlas PRIVATE PkgConfig::STB)
add_custom_command(OUTPUT ${BAKED}/art/atlas.json DEPENDS pack-atlas ${pictures} COMMENT "Packing the atlas"
                   COMMAND pack-atlas ${SOURCES}/art ${PROJECT_BINARY_DIR}/pictures ${BAKED}/art)

# The game reads whole folders of data, so the copy of a file that was deleted or renamed has to go too.
file(GLOB_RECURSE stale ${BAKED}/*.json)
list(REMOVE_ITEM stale ${baked} ${BAKED}/art/atlas.json)
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(content ALL DEPENDS ${baked} ${BAKED}/art/atlas.json)
