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
