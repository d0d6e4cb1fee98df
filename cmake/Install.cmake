# Installing into PREFIX, as a home install (cmake --install build --prefix
# ~/.local) or as debian/rules does for the packages (which split the tree):
#   bin/                          pomuru (games/ for Debian), pmtool, pomuru-sim, pomuru-lab
#   share/pomuru/                 the data files, the lab's strategies/
#   share/icons/hicolor/          the icons, every size and scalable
#   share/applications/, share/metainfo/, share/man/man1/
# The folders are fixed because an installed program finds its data files at
# <program folder>/../share/pomuru.
set(POMURU_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(POMURU_TOOLS pmtool pomuru-sim pomuru-lab)

# Manual pages are installed compressed, as Debian wants them.
set(POMURU_GZIP_DIR ${CMAKE_BINARY_DIR}/packaging)
function(pomuru_install_page name)
  set(page ${POMURU_GZIP_DIR}/${name}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${POMURU_PACKAGING_DIR}/man/${name}.1 ${page}
    DEPENDS ${POMURU_PACKAGING_DIR}/man/${name}.1 VERBATIM)
  set_property(GLOBAL APPEND PROPERTY POMURU_GZIPPED ${page})
  install(FILES ${page} DESTINATION share/man/man1)
endfunction()

install(TARGETS pomuru RUNTIME DESTINATION ${POMURU_GAMES_DIR})
pomuru_install_page(pomuru)
foreach(program ${POMURU_TOOLS})
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin)
    pomuru_install_page(${program})
  endif()
endforeach()
if(TARGET pomuru_assets)
  install(FILES
    ${POMURU_DATA_DIR}/Rika.pm ${POMURU_DATA_DIR}/Frame.pm ${POMURU_DATA_DIR}/Button.pm
    ${POMURU_DATA_DIR}/Back.bmp ${POMURU_DATA_DIR}/WindowIcon.png
    DESTINATION share/pomuru)
endif()
if(TARGET pomuru-lab)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/tools/pomuru-lab/strategies/
    DESTINATION share/pomuru/strategies FILES_MATCHING PATTERN "*.txt")
endif()
foreach(size ${POMURU_ICON_SIZES})
  install(FILES ${POMURU_ICON_DIR}/${size}x${size}/${POMURU_APP_ID}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${POMURU_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)

# The menu entry starts the program by its full path, which is known only when
# installing: `cmake --install --prefix` may name another prefix than configuring.
set(POMURU_DESKTOP_ENTRY ${POMURU_APP_ID}.desktop)
install(CODE "
  set(POMURU_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${POMURU_GAMES_DIR}\")
  configure_file(\"${POMURU_PACKAGING_DIR}/${POMURU_DESKTOP_ENTRY}.in\"
    \"${CMAKE_BINARY_DIR}/packaging/${POMURU_DESKTOP_ENTRY}\" @ONLY)
  file(INSTALL \"${CMAKE_BINARY_DIR}/packaging/${POMURU_DESKTOP_ENTRY}\"
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")")

include(${CMAKE_CURRENT_LIST_DIR}/Metainfo.cmake)
install(FILES ${POMURU_METAINFO} DESTINATION share/metainfo)

get_property(POMURU_GZIPPED GLOBAL PROPERTY POMURU_GZIPPED)
add_custom_target(pomuru_packaging_files ALL DEPENDS ${POMURU_GZIPPED})
