# Run by cpack after it has written the .deb: its Installed-Size counted from
# the files it holds, not from the builder's file system (see
# installed_size.py).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/installed_size.py ${package} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not count the installed size of ${package}")
  endif()
endforeach()
