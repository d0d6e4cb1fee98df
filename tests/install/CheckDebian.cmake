# cmake -DBUILD_DIR=... -DDATA_DIR=... -DSOURCE_DIR=... -DGAMES_DIR=bin|games -DHAS_<program>=0|1
#   -P CheckDebian.cmake
# Installs the build as debian/rules does (DESTDIR, prefix /usr) and checks
# how debian/*.install splits it into the three packages, and what
# debian/control says of them. dpkg-buildpackage itself takes minutes; the
# README's release steps run it with lintian.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckHelpers.cmake)
skip_without_data_files()
set(packages pomuru pomuru-data pomuru-tools)

run_checked("mktemp" mktemp -d /tmp/pomuru-debian-XXXXXX)
string(STRIP "${run_output}" scratch)
set(root ${scratch}/destdir)
keep_install_manifest()
run_checked("cmake --install" ${CMAKE_COMMAND} -E env DESTDIR=${root}
  ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
restore_install_manifest()

# Every installed file, as the package that claims it: "path=package". The
# build put the pet in bin/ unless configured as debian/rules does it.
file(GLOB_RECURSE installed RELATIVE ${root} ${root}/*)
list(TRANSFORM installed REPLACE "^usr/${GAMES_DIR}/pomuru$" "usr/games/pomuru")
set(owners "")
foreach(file ${installed})
  set(owner "")
  foreach(package ${packages})
    file(STRINGS ${SOURCE_DIR}/debian/${package}.install claims)
    foreach(claim ${claims})
      if(file STREQUAL claim OR file MATCHES "^${claim}/")
        list(APPEND owner ${package})
      endif()
    endforeach()
  endforeach()
  list(LENGTH owner count)
  if(NOT count EQUAL 1)
    fail("${file} is claimed by ${count} packages: ${owner}")
  endif()
  list(APPEND owners "${file}=${owner}")
endforeach()

function(expect_in package file)
  if(NOT "${file}=${package}" IN_LIST owners)
    fail("${package} lacks ${file}")
  endif()
endfunction()
foreach(file Rika.pm Frame.pm Button.pm Back.bmp)
  expect_in(pomuru-data usr/share/pomuru/${file})
endforeach()
foreach(size ${icon_sizes})
  expect_in(pomuru-data usr/share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
endforeach()
expect_in(pomuru-data usr/share/icons/hicolor/scalable/apps/${app_id}.svg)
foreach(file games/pomuru share/man/man1/pomuru.1.gz share/applications/${app_id}.desktop
             share/metainfo/${app_id}.metainfo.xml)
  expect_in(pomuru usr/${file})
endforeach()
foreach(tool pmtool pomuru-sim pomuru-lab)
  if(HAS_${tool})
    expect_in(pomuru-tools usr/bin/${tool})
    expect_in(pomuru-tools usr/share/man/man1/${tool}.1.gz)
  endif()
endforeach()
if(HAS_pomuru-lab)
  expect_in(pomuru-tools usr/share/pomuru/strategies/balanced.txt)
endif()

# The package for every architecture holds no program.
foreach(pair ${owners})
  if(pair MATCHES "^(.*)=pomuru-data$")
    file(READ ${root}/${CMAKE_MATCH_1} magic LIMIT 4 HEX)  # usr/share only: not renamed
    if(magic STREQUAL "7f454c46")
      fail("pomuru-data holds the program ${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()

# The installed menu entry starts the installed pet.
file(STRINGS ${root}/usr/share/applications/${app_id}.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=/usr/${GAMES_DIR}/pomuru")
  fail("the packaged menu entry says ${exec}")
endif()

# debian/control: the stanza of each package, then the fields that matter.
file(READ ${SOURCE_DIR}/debian/control control)
string(REPLACE "\n\n" ";" stanzas "${control}")
function(stanza_of package variable)
  foreach(stanza ${stanzas})
    if(stanza MATCHES "(^|\n)Package: ${package}\n")
      set(${variable} "${stanza}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()
function(expect_field package pattern what)
  stanza_of(${package} stanza)
  if(NOT stanza MATCHES "${pattern}")
    fail("debian/control: ${package} ${what}")
  endif()
endfunction()
expect_field(pomuru-data "\nArchitecture: all\n" "is not Architecture: all")
expect_field(pomuru "\n pomuru-data \\(= \\\${source:Version}\\)," "does not depend on its own pomuru-data")
expect_field(pomuru "\n fonts-ipafont-gothic,\n fonts-misaki," "does not depend on the fonts")
expect_field(pomuru-tools "\n pomuru-data \\(>= " "does not depend on pomuru-data")
# A new pomuru must not take the tools away with it.
stanza_of(pomuru-tools tools_stanza)
if(tools_stanza MATCHES "\n pomuru \\(")
  fail("debian/control: pomuru-tools depends on a version of pomuru")
endif()
if(NOT control MATCHES "(^|\n)Section: games\n")
  fail("debian/control: the source is not in Section: games")
endif()

report_failures()
message("the three packages split the install")
