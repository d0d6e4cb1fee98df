# pomuru_add_subfolders(): adds every subfolder of the calling folder that has a
# CMakeLists.txt, so a new tool, benchmark, fuzz target or test folder needs no edit here.
function(pomuru_add_subfolders)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${entries})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
