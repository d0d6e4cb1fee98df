# Draws the default character, skins and background into the data folder at build
# time. The generator is rebuilt when a drawing source changes, and re-run when
# it or a text of the character changes.
file(GLOB POMURU_CHARACTER_TEXTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/rika/*.txt)
set(POMURU_GENERATED_ASSETS
  ${POMURU_DATA_DIR}/Rika.pm ${POMURU_DATA_DIR}/Frame.pm ${POMURU_DATA_DIR}/Button.pm
  ${POMURU_DATA_DIR}/Back.bmp ${POMURU_DATA_DIR}/Icon32.png ${POMURU_DATA_DIR}/Icon64.png
  ${POMURU_DATA_DIR}/WindowIcon.png)
add_custom_command(
  OUTPUT ${POMURU_GENERATED_ASSETS}
  COMMAND assetgen --out ${POMURU_DATA_DIR} --texts ${CMAKE_CURRENT_SOURCE_DIR}/rika
  DEPENDS assetgen ${POMURU_CHARACTER_TEXTS}
  COMMENT "Drawing the default character, skins and background"
  VERBATIM)
add_custom_target(pomuru_assets ALL DEPENDS ${POMURU_GENERATED_ASSETS})

# The window icon also goes into the program itself, so that a copy without
# its data files still has one.
set(POMURU_ICON_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/WindowIconPng.cpp)
add_custom_command(
  OUTPUT ${POMURU_ICON_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${POMURU_DATA_DIR}/WindowIcon.png
          -DOUTPUT=${POMURU_ICON_SOURCE} -DNAME=kWindowIconPng -DHEADER=app/BuiltInIcon.h
          -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  DEPENDS ${POMURU_DATA_DIR}/WindowIcon.png ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  COMMENT "Building the window icon into the program"
  VERBATIM)
add_custom_target(pomuru_icon_source DEPENDS ${POMURU_ICON_SOURCE})
target_sources(pomuru_app PRIVATE ${POMURU_ICON_SOURCE})
add_dependencies(pomuru_app pomuru_icon_source)
