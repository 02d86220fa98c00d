# `cmake --install build --prefix P`: the game and its tools in P/bin, the data in
# P/share/velmor (the installed game finds it there from any current folder), a desktop
# entry, icons at the usual hicolor sizes and the licence. The build folder keeps working as
# before: nothing here changes build/game/.
include(GNUInstallDirs)

set(VELMOR_INSTALL_TOOLS velmor-run velmor-scene velmor-pack velmor-adv velmor-tables
  velmor-lint)
install(TARGETS velmor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(tool ${VELMOR_INSTALL_TOOLS})
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The game looks for <bin>/../share/velmor: keep the two folders side by side.
if(VELMOR_BUILD_DATA)
  install(DIRECTORY ${VELMOR_GAME_DIR}/data DESTINATION ${CMAKE_INSTALL_DATADIR}/velmor
    FILES_MATCHING PATTERN "*.dat" PATTERN "*.adv")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/install/velmor.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon is the title picture cropped to a square around the gate and its towers: the
# picture's own root element gets a square view box, the rest of it is kept as drawn.
set(velmor_title_svg ${PROJECT_SOURCE_DIR}/content/pictures/pic3/13-title.svg)
set(velmor_icon_svg ${CMAKE_BINARY_DIR}/icons/velmor.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${velmor_title_svg})
file(READ ${velmor_title_svg} velmor_title)
set(velmor_title_root "width=\"792\" height=\"616\" viewBox=\"0 0 792 616\"")
string(FIND "${velmor_title}" "${velmor_title_root}" velmor_root_at)
if(velmor_root_at EQUAL -1)
  message(FATAL_ERROR "13-title.svg no longer starts with ${velmor_title_root}: "
    "update the icon's crop in cmake/Install.cmake")
endif()
string(REPLACE "${velmor_title_root}" "width=\"256\" height=\"256\" viewBox=\"226 256 360 360\""
  velmor_icon "${velmor_title}")
file(CONFIGURE OUTPUT ${velmor_icon_svg} CONTENT "${velmor_icon}" @ONLY)

find_program(VELMOR_RSVG_CONVERT rsvg-convert REQUIRED)
set(velmor_icon_pngs "")
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/velmor.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${VELMOR_RSVG_CONVERT} --format=png --width=${size} --height=${size}
      --output=${png} ${velmor_icon_svg}
    DEPENDS ${velmor_icon_svg}
    COMMENT "Rendering the ${size}x${size} icon" VERBATIM)
  list(APPEND velmor_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(velmor_icons ALL DEPENDS ${velmor_icon_pngs})
install(FILES ${velmor_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
