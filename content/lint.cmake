# The data target: every file that a content part adds to VELMOR_DATA_FILES is built as part of
# ALL, then velmor-lint checks the whole data folder against the content sources. Parts that
# keep a target of their own add its name to VELMOR_DATA_TARGETS, so the check runs after them.
# Deferred to the end of this folder, so it sees every content part whatever the include order.
function(velmor_add_data_target)
  get_property(files GLOBAL PROPERTY VELMOR_DATA_FILES)
  get_property(targets GLOBAL PROPERTY VELMOR_DATA_TARGETS)
  if(TARGET velmor_scenes)  # scenes.cmake builds the scene files under its own target
    list(APPEND targets velmor_scenes)
    list(APPEND files ${velmor_scene_files})
  endif()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/lint.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND velmor-lint ${VELMOR_GAME_DIR}/data --content ${CMAKE_CURRENT_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} velmor-lint
    COMMENT "Checking the data folder with velmor-lint"
    VERBATIM)
  add_custom_target(velmor_data ALL DEPENDS ${stamp})
  if(targets)
    list(REMOVE_DUPLICATES targets)
    add_dependencies(velmor_data ${targets})
  endif()
endfunction()
cmake_language(DEFER CALL velmor_add_data_target)
