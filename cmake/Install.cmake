# Installing: the programs in bin/, their data files in share/pomuru/, a desktop
# entry and the icon. The folders are fixed because an installed program finds
# its data files at <program folder>/../share/pomuru.
set(POMURU_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

foreach(program pomuru pmtool pomuru-sim pomuru-lab)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()

if(TARGET pomuru_assets)
  install(FILES
    ${POMURU_DATA_DIR}/Rika.pm ${POMURU_DATA_DIR}/Frame.pm ${POMURU_DATA_DIR}/Button.pm
    ${POMURU_DATA_DIR}/Back.bmp ${POMURU_DATA_DIR}/WindowIcon.png
    DESTINATION share/pomuru)
  foreach(size 32 64)
    install(FILES ${POMURU_DATA_DIR}/Icon${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME pomuru.png)
  endforeach()
endif()
install(FILES ${POMURU_PACKAGING_DIR}/pomuru.desktop DESTINATION share/applications)

# cpack -G DEB in the build folder makes the Debian package.
set(CPACK_PACKAGE_NAME pomuru)
set(CPACK_PACKAGE_VENDOR "${POMURU_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION "0.1.0" CACHE STRING "Version of the packages")
set(CPACK_PACKAGE_CONTACT "${POMURU_MAKER_NAME} <maintainers@pomuru.example>" CACHE STRING
  "Maintainer named in the packages")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop virtual pet: raise Rika through one life of 20 days")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${POMURU_PACKAGING_DIR}/description.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY pomuru)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${POMURU_MAKER_URL}")
# The faces are looked up by name at run time, so no library scan can find them.
set(POMURU_FONT_PACKAGES "fonts-ipafont-gothic, fonts-misaki")
find_program(POMURU_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(POMURU_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${POMURU_FONT_PACKAGES}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libxcb1, libxcb-shm0, libxcb-shape0, libxcb-randr0, libxcb-icccm4, libxcb-ewmh2, libxcb-keysyms1, libpixman-1-0, libfreetype6, libfontconfig1, libpng16-16, ${POMURU_FONT_PACKAGES}")
endif()
include(CPack)
