# The same source gives byte-identical programs and packages wherever and
# whenever it is built, so that anyone can check a published package
# against it.

# The time stamped into the packages: SOURCE_DATE_EPOCH when the builder
# sets it, else the last commit's time, else (outside git) a fixed one.
set(DUEDATE_SOURCE_DATE_EPOCH 1767225600) # 2026-01-01 00:00:00 UTC
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(DUEDATE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  # Only this project's own repository, not one the tree was unpacked in.
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(commit_time MATCHES "^[0-9]+$")
      set(DUEDATE_SOURCE_DATE_EPOCH ${commit_time})
    endif()
    # A new commit or checkout configures again.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${git_dir}/logs/HEAD")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    endif()
  endif()
endif()
set(DUEDATE_SOURCE_DATE_EPOCH ${DUEDATE_SOURCE_DATE_EPOCH} CACHE INTERNAL "The time stamped into the packages")

# No build path in any object: the source tree is ".", the build tree
# "build" (the more specific map comes last, and wins). The coverage build
# ships nothing and keeps the real paths, by which gcov finds the sources.
if(NOT DUEDATE_COVERAGE)
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
                      "$<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>")
endif()
if(WIN32)
  # The PE header's link time.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
# Directories in the packages have the same mode whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
