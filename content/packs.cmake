# The eleven picture packs and two sound packs of the game, built from content/ into
# ${VELMOR_GAME_DIR}/data:
#   pictures/<pack>/*.svg --rsvg-convert--> PNG --+
#   pictures/<pack>/*.png ------------------------+--velmor-pack + <pack>.toml--> data/<pack>.dat
#   music/*.abc --abc2midi--> MID -----------------> data/sound1.dat
#   effects/*.sox --sox (the recipe's arguments)--> WAV --> data/sound2.dat
# Each source is rendered by its own command, so a changed source renders only itself and
# packs only its pack again. Every data file built is added to VELMOR_DATA_FILES, which the
# data target and the lint step (lint.cmake) depend on.
find_program(VELMOR_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(VELMOR_ABC2MIDI abc2midi REQUIRED)
find_program(VELMOR_SOX sox REQUIRED)

set(velmor_content_dir ${CMAKE_CURRENT_SOURCE_DIR})
set(velmor_render_dir ${CMAKE_CURRENT_BINARY_DIR}/rendered)
set(velmor_data_dir ${VELMOR_GAME_DIR}/data)

# Adds the command that packs <pack>.toml with the given rendered files and sources.
function(velmor_add_pack pack)
  set(manifest ${velmor_content_dir}/${pack}.toml)
  set(out ${velmor_data_dir}/${pack}.dat)
  add_custom_command(OUTPUT ${out}
    COMMAND velmor-pack build ${out} --manifest ${manifest}
            --content ${velmor_content_dir} --rendered ${velmor_render_dir}
    DEPENDS velmor-pack ${manifest} ${ARGN}
    COMMENT "Packing data/${pack}.dat"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY VELMOR_DATA_FILES ${out})
endfunction()

foreach(pack pic1 pic2 pic3 pic_box pic_trap pic_item pic_mons pic_dm pic_ip pic_mp pic_party)
  file(GLOB svgs CONFIGURE_DEPENDS ${velmor_content_dir}/pictures/${pack}/*.svg)
  file(GLOB pngs CONFIGURE_DEPENDS ${velmor_content_dir}/pictures/${pack}/*.png)
  set(inputs ${pngs})
  foreach(svg ${svgs})
    get_filename_component(stem ${svg} NAME_WE)
    set(png ${velmor_render_dir}/pictures/${pack}/${stem}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${velmor_render_dir}/pictures/${pack}
      COMMAND ${VELMOR_RSVG_CONVERT} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      VERBATIM)
    list(APPEND inputs ${png})
  endforeach()
  velmor_add_pack(${pack} ${inputs})
endforeach()

# Music: each ABC file holds one tune.
file(GLOB abcs CONFIGURE_DEPENDS ${velmor_content_dir}/music/*.abc)
set(mids)
foreach(abc ${abcs})
  get_filename_component(stem ${abc} NAME_WE)
  set(mid ${velmor_render_dir}/music/${stem}.mid)
  add_custom_command(OUTPUT ${mid}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${velmor_render_dir}/music
    COMMAND ${VELMOR_ABC2MIDI} ${abc} -o ${mid} -silent -NCOM
    DEPENDS ${abc}
    VERBATIM)
  list(APPEND mids ${mid})
endforeach()
velmor_add_pack(sound1 ${mids})

# Effects: a recipe holds the arguments of one sox run ('#' lines are comments); the token
# {out} stands for the WAV file to write. Editing a recipe re-runs CMake, which reads it anew.
file(GLOB recipes CONFIGURE_DEPENDS ${velmor_content_dir}/effects/*.sox)
set(wavs)
foreach(recipe ${recipes})
  get_filename_component(stem ${recipe} NAME_WE)
  set(wav ${velmor_render_dir}/effects/${stem}.wav)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe})
  file(STRINGS ${recipe} lines)
  set(text "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#")
      string(APPEND text " ${line}")
    endif()
  endforeach()
  separate_arguments(args UNIX_COMMAND "${text}")
  list(TRANSFORM args REPLACE "{out}" "${wav}")
  if(NOT wav IN_LIST args)
    message(FATAL_ERROR "${recipe}: the recipe must write {out}")
  endif()
  add_custom_command(OUTPUT ${wav}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${velmor_render_dir}/effects
    COMMAND ${VELMOR_SOX} ${args}
    DEPENDS ${recipe}
    VERBATIM)
  list(APPEND wavs ${wav})
endforeach()
velmor_add_pack(sound2 ${wavs})
