# DUEDATE_COVERAGE builds everything with gcov's line and branch counters,
# for `make coverage`'s report. The preset builds it unoptimised (Debug), so
# that each branch counted is one written in the source.
option(DUEDATE_COVERAGE "Build with gcov's line and branch counters" OFF)
if(DUEDATE_COVERAGE)
  add_compile_options(--coverage)
  add_link_options(--coverage -Wl,--wrap=_Exit)
  # Counts written also when a test ends a program by SIGTERM, or the
  # program ends itself by std::_Exit.
  add_library(coverage_dump OBJECT ${CMAKE_CURRENT_LIST_DIR}/coverage_dump.cpp)
  link_libraries(coverage_dump)
endif()
