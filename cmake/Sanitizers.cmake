# DUEDATE_SANITIZE builds everything with AddressSanitizer (LeakSanitizer
# included) and UndefinedBehaviorSanitizer; any report stops the program.
option(DUEDATE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(DUEDATE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # The runtimes' options and suppressions, built into every program.
  add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
  link_libraries(sanitizer_defaults)
endif()
