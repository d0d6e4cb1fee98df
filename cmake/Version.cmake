# The newest entry of debian/changelog names the version, e.g. "pomuru (0.2.0) unstable".
# Configuring depends on the changelog, so a new entry reaches the next build.
set(POMURU_CHANGELOG ${CMAKE_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${POMURU_CHANGELOG})
file(STRINGS ${POMURU_CHANGELOG} POMURU_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT POMURU_CHANGELOG_TOP MATCHES "^pomuru \\(([^)]+)\\)")
  message(FATAL_ERROR "debian/changelog does not start with an entry for pomuru")
endif()
set(POMURU_VERSION ${CMAKE_MATCH_1})
