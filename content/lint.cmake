# The data target: every file that a content part adds to VELMOR_DATA_FILES is built as part of
# ALL, then velmor-lint checks the whole data folder against the content sources. Deferred to
# the end of this folder, so it sees the files of every content part whatever the include order.
function(velmor_add_data_target)
  get_property(files GLOBAL PROPERTY VELMOR_DATA_FILES)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/lint.stamp)
  set(lint_commands)
  if(TARGET velmor-lint)
    set(lint_commands
      COMMAND velmor-lint ${VELMOR_GAME_DIR}/data --content ${CMAKE_CURRENT_SOURCE_DIR}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
  else()
    set(lint_commands COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
  endif()
  add_custom_command(OUTPUT ${stamp}
    ${lint_commands}
    DEPENDS ${files} $<TARGET_NAME_IF_EXISTS:velmor-lint>
    COMMENT "Checking the data folder with velmor-lint"
    VERBATIM)
  add_custom_target(velmor_data ALL DEPENDS ${stamp})
endfunction()
cmake_language(DEFER CALL velmor_add_data_target)
