# Run by cpack after it has written the .zip: writes it again with nothing
# of the builder in it (see normalise_zip.py).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/normalise_zip.py ${package} $ENV{SOURCE_DATE_EPOCH}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not normalise ${package}")
  endif()
endforeach()
