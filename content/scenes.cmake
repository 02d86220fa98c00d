# The six scene files: each UTF-8 source in content/scenes/ compiled by velmor-adv into
# ${VELMOR_GAME_DIR}/data/<name>.adv. A changed source rebuilds only its own file.
set(velmor_scene_files)
foreach(name base item itemplace aitu walk strenge)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/scenes/${name}.txt)
  set(out ${VELMOR_GAME_DIR}/data/${name}.adv)
  if(NOT EXISTS ${src})
    continue()  # not written yet; velmor-lint reports the missing file
  endif()
  add_custom_command(
    OUTPUT ${out}
    COMMAND velmor-adv compile ${src} ${out}
    DEPENDS ${src} velmor-adv
    COMMENT "Scene file ${name}.adv"
    VERBATIM)
  list(APPEND velmor_scene_files ${out})
endforeach()
add_custom_target(velmor_scenes ALL DEPENDS ${velmor_scene_files})
