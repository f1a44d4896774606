# Bakes content/ into the folder "content" beside the programs.
set(BAKED ${CMAKE_BINARY_DIR}/content)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content ${PROJECT_SOURCE_DIR}/content/*.json)
foreach(file ${data_files})
  add_custom_command(OUTPUT ${BAKED}/${file} DEPENDS content/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/content/${file} ${BAKED}/${file})
  list(APPEND baked_files ${BAKED}/${file})
endforeach()

add_custom_target(content ALL DEPENDS ${baked_files})
