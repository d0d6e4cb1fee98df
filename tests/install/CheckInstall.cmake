# cmake -DBUILD_DIR=... -DDATA_DIR=... -DICON_DIR=... -DGAMES_DIR=... -DSOURCE_DIR=...
#   -DTEST_PROGRAM=... -DHAS_<program>=0|1 -P CheckInstall.cmake
# Installs the build into a temporary prefix and checks that every file is in
# its place and works from there.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckHelpers.cmake)
skip_without_data_files()

run_checked("mktemp" mktemp -d /tmp/pomuru-install-XXXXXX)
string(STRIP "${run_output}" scratch)
set(prefix ${scratch}/prefix)
keep_install_manifest()
run_checked("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Data files and icons: present and the same bytes as the build's.
set(placed "")
foreach(file ${data_files})
  list(APPEND placed "${DATA_DIR}/${file}=${prefix}/share/pomuru/${file}")
endforeach()
set(hicolor ${prefix}/share/icons/hicolor)
foreach(size ${icon_sizes})
  list(APPEND placed
    "${ICON_DIR}/${size}x${size}/${app_id}.png=${hicolor}/${size}x${size}/apps/${app_id}.png")
endforeach()
list(APPEND placed "${ICON_DIR}/${app_id}.svg=${hicolor}/scalable/apps/${app_id}.svg")
foreach(pair ${placed})
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 built)
  list(GET pair 1 installed)
  if(NOT EXISTS ${installed})
    fail("missing ${installed}")
    continue()
  endif()
  file(SHA256 ${built} built_hash)
  file(SHA256 ${installed} installed_hash)
  if(NOT built_hash STREQUAL installed_hash)
    fail("${installed} differs from ${built}")
  endif()
endforeach()

# Each icon is as large as its folder says: the width and height in the PNG header.
foreach(size ${icon_sizes})
  set(icon ${hicolor}/${size}x${size}/apps/${app_id}.png)
  if(EXISTS ${icon})
    file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      fail("${icon} is ${width}x${height}")
    endif()
  endif()
endforeach()

# The desktop entry starts the installed program by its full path.
set(entry ${prefix}/share/applications/${app_id}.desktop)
if(EXISTS ${entry})
  # Read whole: a list of lines would split at the semicolons.
  file(READ ${entry} entry_text)
  set(entry_text "\n${entry_text}")
  foreach(line "[Desktop Entry]" "Type=Application" "Name=Pomuru" "Name[ja]=リカのぽむる"
               "Exec=${prefix}/${GAMES_DIR}/pomuru" "Icon=${app_id}")
    string(FIND "${entry_text}" "\n${line}\n" found)
    if(found EQUAL -1)
      fail("${entry} lacks the line ${line}")
    endif()
  endforeach()
  string(FIND "${entry_text}" "\nCategories=Game;Simulation;\n" found)
  if(found EQUAL -1)
    fail("${entry} lacks the line Categories=Game;Simulation;")
  endif()
  validate_with(desktop-file-validate ${entry})
else()
  fail("missing ${entry}")
endif()

# The metainfo names the entry, the licence and the changelog's newest release.
set(metainfo ${prefix}/share/metainfo/${app_id}.metainfo.xml)
if(EXISTS ${metainfo})
  file(READ ${metainfo} metainfo_text)
  file(STRINGS ${SOURCE_DIR}/debian/changelog top LIMIT_COUNT 1)
  string(REGEX MATCH "\\(([^)]+)\\)" version "${top}")
  foreach(part "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>"
               "<release version=\"${CMAKE_MATCH_1}\"" "<project_license>MIT</project_license>"
               "<summary xml:lang=\"ja\">" "<content_rating type=\"oars-1.1\">")
    string(FIND "${metainfo_text}" "${part}" found)
    if(found EQUAL -1)
      fail("${metainfo} lacks ${part}")
    endif()
  endforeach()
  validate_with(appstreamcli validate --no-net --strict ${metainfo})
else()
  fail("missing ${metainfo}")
endif()

# Every program the build made, and only those, each with its manual page.
foreach(program pomuru pmtool pomuru-sim pomuru-lab)
  set(installed ${prefix}/bin/${program})
  if(program STREQUAL "pomuru")
    set(installed ${prefix}/${GAMES_DIR}/pomuru)
  endif()
  set(page ${prefix}/share/man/man1/${program}.1.gz)
  if(HAS_${program})
    execute_process(COMMAND test -x ${installed} RESULT_VARIABLE not_executable)
    if(NOT not_executable EQUAL 0)
      fail("${installed} is missing or not executable")
    endif()
    if(NOT EXISTS ${page})
      fail("missing ${page}")
    endif()
  elseif(EXISTS ${installed})
    fail("${installed} installed without being built")
  endif()
endforeach()

# The install manifest lists every installed file, so the README's uninstall
# line leaves nothing behind.
file(STRINGS ${BUILD_DIR}/install_manifest.txt manifest)
restore_install_manifest()
file(GLOB_RECURSE installed_files ${prefix}/*)
foreach(file ${installed_files})
  if(NOT file IN_LIST manifest)
    fail("${file} is not in install_manifest.txt")
  endif()
endforeach()

# A program in <prefix>/bin, started elsewhere, reads <prefix>/share/pomuru.
file(MAKE_DIRECTORY ${scratch}/elsewhere)
file(COPY ${TEST_PROGRAM} DESTINATION ${prefix}/bin)
get_filename_component(test_name ${TEST_PROGRAM} NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env POMURU_INSTALL_PREFIX=${prefix} HOME=${scratch}/home
    --unset=XDG_DATA_HOME ${prefix}/bin/${test_name} --gtest_filter=InstalledCopy.*
  WORKING_DIRECTORY ${scratch}/elsewhere
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "\\[  PASSED  \\] [1-9]")
  fail("the installed copy did not find its share folder:\n${out}\n${err}")
endif()

# The installed simulator runs the installed data files.
if(HAS_pomuru-sim)
  file(MAKE_DIRECTORY ${scratch}/run)
  foreach(file ${data_files})
    file(COPY ${prefix}/share/pomuru/${file} DESTINATION ${scratch}/run)
  endforeach()
  file(WRITE ${scratch}/script.txt "tick 5\ndump\nquit\n")
  execute_process(COMMAND ${prefix}/bin/pomuru-sim --data ${scratch}/run ${scratch}/script.txt
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "\"pet\"" OR NOT out MATCHES "\"messageBoxes\": *\\[\\]")
    fail("the installed pomuru-sim did not run cleanly (${status}):\n${out}\n${err}")
  endif()
endif()

# The installed lab finds the share folder's data files and strategies on its own.
if(HAS_pomuru-lab)
  execute_process(COMMAND ${prefix}/bin/pomuru-lab --lives 1 --jobs 1
      --strategy ${prefix}/share/pomuru/strategies/runaway.txt
    WORKING_DIRECTORY ${scratch}/elsewhere
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "reached [1-9]")
    fail("the installed pomuru-lab did not run on the share folder (${status}):\n${out}\n${err}")
  endif()
endif()

report_failures()
message("every file in its place")
