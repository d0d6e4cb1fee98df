# cmake -DBUILD_DIR=... -DDATA_DIR=... -DSOURCE_DIR=... -DTEST_PROGRAM=... -DHAS_<program>=0|1
#   -P CheckInstall.cmake
# Installs the build into a temporary prefix and checks that every file is in
# its place and works from there.
set(data_files Rika.pm Frame.pm Button.pm Back.bmp WindowIcon.png)
foreach(file ${data_files} Icon32.png Icon64.png)
  if(NOT EXISTS ${DATA_DIR}/${file})
    message("SKIPPED: the build has no ${file} yet")
    return()
  endif()
endforeach()

set(failures "")
macro(fail text)
  list(APPEND failures "${text}")
endmacro()

function(run_checked what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    if(scratch)
      file(REMOVE_RECURSE ${scratch})
    endif()
    message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

run_checked("mktemp" mktemp -d /tmp/pomuru-install-XXXXXX)
string(STRIP "${run_output}" scratch)
set(prefix ${scratch}/prefix)
run_checked("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Data files and icons: present and the same bytes as the build's.
set(placed "")
foreach(file ${data_files})
  list(APPEND placed "${DATA_DIR}/${file}=${prefix}/share/pomuru/${file}")
endforeach()
foreach(size 32 64)
  list(APPEND placed
    "${DATA_DIR}/Icon${size}.png=${prefix}/share/icons/hicolor/${size}x${size}/apps/pomuru.png")
endforeach()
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

# The desktop entry.
set(entry ${prefix}/share/applications/pomuru.desktop)
if(EXISTS ${entry})
  # Read whole: a list of lines would split at the semicolons.
  file(READ ${entry} entry_text)
  set(entry_text "\n${entry_text}")
  foreach(line "[Desktop Entry]" "Type=Application" "Name=Pomuru" "Name[ja]=リカのぽむる"
               "Exec=pomuru" "Icon=pomuru")
    string(FIND "${entry_text}" "\n${line}\n" found)
    if(found EQUAL -1)
      fail("${entry} lacks the line ${line}")
    endif()
  endforeach()
  string(FIND "${entry_text}" "\nCategories=Game;Simulation;\n" found)
  if(found EQUAL -1)
    fail("${entry} lacks the line Categories=Game;Simulation;")
  endif()
else()
  fail("missing ${entry}")
endif()

# Every program the build made, and only those.
foreach(program pomuru pmtool pomuru-sim pomuru-lab)
  set(installed ${prefix}/bin/${program})
  if(HAS_${program})
    execute_process(COMMAND test -x ${installed} RESULT_VARIABLE not_executable)
    if(NOT not_executable EQUAL 0)
      fail("${installed} is missing or not executable")
    endif()
  elseif(EXISTS ${installed})
    fail("${installed} installed without being built")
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

file(REMOVE_RECURSE ${scratch})
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message("every file in its place")
