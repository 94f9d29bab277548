# Compiles the locales the locale test sets into OUTPUT_DIR, so that it does
# not depend on which locales the machine happens to have generated.
# Run as: cmake -DOUTPUT_DIR=... -DLOCALES=de_DE,zh_CN,... -P GenerateLocales.cmake
find_program(LOCALEDEF localedef REQUIRED)
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
string(REPLACE "," ";" LOCALES "${LOCALES}")
foreach(locale IN LISTS LOCALES)
  # localedef exits 1 for mere warnings in the system's definitions; the
  # test itself reports any locale that could not be set.
  execute_process(
    COMMAND "${LOCALEDEF}" --no-warnings=ascii -i "${locale}" -f UTF-8 "${OUTPUT_DIR}/${locale}.UTF-8"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT EXISTS "${OUTPUT_DIR}/${locale}.UTF-8/LC_NUMERIC")
    message(WARNING "could not compile the locale ${locale}.UTF-8 (localedef: ${result})")
  endif()
endforeach()
