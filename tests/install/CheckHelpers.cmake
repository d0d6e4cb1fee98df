# What the install checks share: the data files they need, a list of failures
# reported together at the end, commands that must succeed, and the scratch
# folder they remove however they end.
set(data_files Rika.pm Frame.pm Button.pm Back.bmp WindowIcon.png)

# Ends the calling script as skipped when the build has not made the data files.
macro(skip_without_data_files)
  foreach(file ${data_files} Icon32.png Icon64.png)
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

# Removes the scratch folder and fails with every failure, if there were any.
function(report_failures)
  file(REMOVE_RECURSE ${scratch})
  if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()
