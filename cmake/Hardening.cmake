# Hardening for everything the project builds (the libraries pass it on).
add_library(hardening INTERFACE)
if(WIN32)
  # ASLR and DEP; the 32-bit image has no high-entropy address space.
  target_link_options(hardening INTERFACE -Wl,--dynamicbase -Wl,--nxcompat)
else()
  # PIE with full RELRO, bound at start, a stack protector, checked libc
  # calls and no executable stack. Macro definitions go into the debug
  # information (-g3), so that the fortification can be read back from the
  # binary; the packages strip it.
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # Fortification needs optimisation, and AddressSanitizer checks the same
  # calls itself: a sanitizer or debug build goes without.
  set(fortify $<AND:$<NOT:$<CONFIG:Debug>>,$<NOT:$<BOOL:${DUEDATE_SANITIZE}>>>)
  target_compile_options(hardening INTERFACE -fstack-protector-strong $<${fortify}:-U_FORTIFY_SOURCE>
                                             $<${fortify}:-D_FORTIFY_SOURCE=2> $<$<CONFIG:RelWithDebInfo>:-g3>)
  target_link_options(hardening INTERFACE -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
endif()
