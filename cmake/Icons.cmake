# The menu's icons: the program's 32-pixel icon as an SVG of square pixels
# (written by assetgen), rendered without smoothing at every hicolor size.
set(POMURU_APP_ID org.orvalen.Pomuru)
set(POMURU_ICON_SIZES 16 32 48 64 128 256)
set(POMURU_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(POMURU_ICON_SVG ${POMURU_ICON_DIR}/${POMURU_APP_ID}.svg)
find_program(POMURU_RSVG_CONVERT rsvg-convert REQUIRED)

add_custom_command(OUTPUT ${POMURU_ICON_SVG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${POMURU_ICON_DIR}
  COMMAND assetgen --icon ${POMURU_ICON_SVG}
  DEPENDS assetgen VERBATIM)
set(POMURU_ICON_PNGS)
foreach(size ${POMURU_ICON_SIZES})
  set(png ${POMURU_ICON_DIR}/${size}x${size}/${POMURU_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${POMURU_ICON_DIR}/${size}x${size}
    COMMAND ${POMURU_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${POMURU_ICON_SVG}
    DEPENDS ${POMURU_ICON_SVG} VERBATIM)
  list(APPEND POMURU_ICON_PNGS ${png})
endforeach()
add_custom_target(pomuru_icons ALL DEPENDS ${POMURU_ICON_SVG} ${POMURU_ICON_PNGS})
