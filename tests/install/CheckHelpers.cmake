# What the install checks share: the data files they need, a list of failures
# reported together at the end, commands that must succeed, and the scratch
# folder they remove however they end.
set(data_files Rika.pm Frame.pm Button.pm Back.bmp WindowIcon.png)
set(app_id org.orvalen.Pomuru)
set(icon_sizes 16 32 48 64 128 256)

# Ends the calling script as skipped when the build has not made the data files.
macro(skip_without_data_files)
  foreach(file ${data_files})
    if(NOT EXISTS ${DATA_DIR}/${file})
      message("SKIPPED: the build has no ${file} yet")
      return()
    endif()
  endforeach()
endmacro()

set(failures "")
macro(fail text)
  list(APPEND failures "${text}")
endmacro()

# Runs a command and leaves its standard output in run_output; a failure
# ends the script.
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

# Runs a validator on an installed file, when the validator is installed; any
# complaint is a failure.
function(validate_with tool)
  find_program(validator_${tool} ${tool})
  set(validator ${validator_${tool}})
  if(NOT validator)
    message("note: ${tool} is not installed, so ${ARGV1} was not validated")
    return()
  endif()
  execute_process(COMMAND ${validator} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # desktop-file-validate exits 0 after warnings: anything it prints counts.
  if(NOT status EQUAL 0 OR (tool STREQUAL "desktop-file-validate" AND NOT "${out}${err}" STREQUAL ""))
    list(JOIN ARGN " " command)
    set(failures ${failures} "${tool} ${command} (${status}):\n${out}\n${err}" PARENT_SCOPE)
  endif()
endfunction()

# cmake --install rewrites the build's install_manifest.txt; the user's own
# (for the README's uninstall line) is put back afterwards.
macro(keep_install_manifest)
  set(users_manifest "")
  if(EXISTS ${BUILD_DIR}/install_manifest.txt)
    file(READ ${BUILD_DIR}/install_manifest.txt users_manifest)
  endif()
endmacro()
macro(restore_install_manifest)
  if(users_manifest STREQUAL "")
    file(REMOVE ${BUILD_DIR}/install_manifest.txt)
  else()
    file(WRITE ${BUILD_DIR}/install_manifest.txt "${users_manifest}")
  endif()
endmacro()

# Removes the scratch folder and fails with every failure, if there were any.
function(report_failures)
  file(REMOVE_RECURSE ${scratch})
  if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()
