# Installing, in two components that cpack makes into two Debian packages:
#   pomuru: the pet in bin/, its data files in share/pomuru/, a desktop entry,
#           the icon and its manual page;
#   tools:  pmtool, pomuru-sim and pomuru-lab in bin/ with their manual pages and
#           the lab's strategies in share/pomuru/strategies/.
# The folders are fixed because an installed program finds its data files at
# <program folder>/../share/pomuru.
set(POMURU_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(POMURU_TOOLS pmtool pomuru-sim pomuru-lab)

# The Debian changelog's newest entry names the version, e.g. "pomuru (0.1.0-1) unstable".
file(STRINGS ${POMURU_PACKAGING_DIR}/changelog POMURU_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT POMURU_CHANGELOG_TOP MATCHES "^pomuru \\(([^-)]+)-([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog does not start with an entry for pomuru")
endif()
set(POMURU_UPSTREAM_VERSION ${CMAKE_MATCH_1})
set(POMURU_DEBIAN_REVISION ${CMAKE_MATCH_2})

# Manual pages and the changelog are installed compressed, as Debian wants them.
set(POMURU_GZIP_DIR ${CMAKE_BINARY_DIR}/packaging)
function(pomuru_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${source} ${output}
    DEPENDS ${source} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY POMURU_GZIPPED ${output})
endfunction()

# pomuru_install_page(COMPONENT NAME SECTION): packaging/man/NAME.SECTION.
function(pomuru_install_page component name section)
  set(page ${POMURU_GZIP_DIR}/${name}.${section}.gz)
  pomuru_gzip(${POMURU_PACKAGING_DIR}/man/${name}.${section} ${page})
  install(FILES ${page} DESTINATION share/man/man${section} COMPONENT ${component})
endfunction()

# Each package carries the copyright file and the changelog in its own doc folder.
set(POMURU_CHANGELOG_GZ ${POMURU_GZIP_DIR}/changelog.Debian.gz)
pomuru_gzip(${POMURU_PACKAGING_DIR}/changelog ${POMURU_CHANGELOG_GZ})
function(pomuru_install_docs component package)
  install(FILES ${POMURU_PACKAGING_DIR}/copyright ${POMURU_CHANGELOG_GZ}
    DESTINATION share/doc/${package} COMPONENT ${component})
endfunction()

if(TARGET pomuru)
  install(TARGETS pomuru RUNTIME DESTINATION bin COMPONENT pomuru)
endif()
pomuru_install_page(pomuru pomuru 1)
pomuru_install_docs(pomuru pomuru)
if(TARGET pomuru_assets)
  install(FILES
    ${POMURU_DATA_DIR}/Rika.pm ${POMURU_DATA_DIR}/Frame.pm ${POMURU_DATA_DIR}/Button.pm
    ${POMURU_DATA_DIR}/Back.bmp ${POMURU_DATA_DIR}/WindowIcon.png
    DESTINATION share/pomuru COMPONENT pomuru)
  foreach(size 32 64)
    install(FILES ${POMURU_DATA_DIR}/Icon${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME pomuru.png COMPONENT pomuru)
  endforeach()
endif()
install(FILES ${POMURU_PACKAGING_DIR}/pomuru.desktop DESTINATION share/applications
  COMPONENT pomuru)

foreach(program ${POMURU_TOOLS})
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin COMPONENT tools)
    pomuru_install_page(tools ${program} 1)
  endif()
endforeach()
if(TARGET pomuru-lab)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/tools/pomuru-lab/strategies/
    DESTINATION share/pomuru/strategies COMPONENT tools FILES_MATCHING PATTERN "*.txt")
endif()
pomuru_install_docs(tools pomuru-tools)

get_property(POMURU_GZIPPED GLOBAL PROPERTY POMURU_GZIPPED)
add_custom_target(pomuru_packaging_files ALL DEPENDS ${POMURU_GZIPPED})

# cpack -G DEB in the build folder makes the Debian packages.
set(CPACK_PACKAGE_NAME pomuru)
set(CPACK_PACKAGE_VENDOR "${POMURU_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION ${POMURU_UPSTREAM_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${POMURU_DEBIAN_REVISION})
set(CPACK_PACKAGE_CONTACT "${POMURU_MAKER_NAME} <maintainers@pomuru.example>" CACHE STRING
  "Maintainer named in the packages")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pomuru)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(POMURU_MAKER_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${POMURU_MAKER_URL}")
endif()
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL pomuru tools)

# The first line of a Debian description is the synopsis.
function(pomuru_package_description component synopsis file)
  file(READ ${POMURU_PACKAGING_DIR}/${file} text)
  set(CPACK_DEBIAN_${component}_DESCRIPTION "${synopsis}\n${text}" PARENT_SCOPE)
endfunction()

set(CPACK_DEBIAN_POMURU_PACKAGE_NAME pomuru)
# Not "games": that section wants the program in /usr/games, which is on no
# user's PATH for an install into ~/.local, and the menu entry runs it by name.
set(CPACK_DEBIAN_POMURU_PACKAGE_SECTION x11)
pomuru_package_description(POMURU "desktop virtual pet: raise Rika through one life of 20 days"
  pomuru.description)

# The tools read the pet's data files, so they come with the pet.
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME pomuru-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_TOOLS_DEPENDS pomuru)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
pomuru_package_description(TOOLS "tools for the Pomuru desktop pet's characters and balance"
  pomuru-tools.description)

# The faces are looked up by name at run time, so no library scan can find them.
set(POMURU_FONT_PACKAGES "fonts-ipafont-gothic, fonts-misaki")
# The 10- and 12-dot faces sharpen small text; without them IPAGothic draws it.
# An X font package may only be recommended.
set(CPACK_DEBIAN_POMURU_PACKAGE_RECOMMENDS "xfonts-shinonome, xfonts-mplus")
find_program(POMURU_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(POMURU_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_POMURU_PACKAGE_DEPENDS "${POMURU_FONT_PACKAGES}")
  set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "")
else()
  set(POMURU_LIBRARY_PACKAGES "libpixman-1-0, libfreetype6, libfontconfig1, libpng16-16, zlib1g")
  set(CPACK_DEBIAN_POMURU_PACKAGE_DEPENDS
    "libxcb1, libxcb-shm0, libxcb-shape0, libxcb-randr0, libxcb-icccm4, libxcb-ewmh2, libxcb-keysyms1, ${POMURU_LIBRARY_PACKAGES}, ${POMURU_FONT_PACKAGES}")
  set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${POMURU_LIBRARY_PACKAGES}")
endif()
include(CPack)
