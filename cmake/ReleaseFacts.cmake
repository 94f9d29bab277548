# The facts a release states in several files, each written once here or in
# project(): the version, the release date, the program's title and the
# desktop's name for it. The packaging files are configured from them.

set(DUEDATE_RELEASE_DATE 2026-12-21)
# The desktop entry, icons and metadata are named by it.
set(DUEDATE_APP_ID net.yuchanqi.calculator)

# The title is the window's, from the form, without the space it ends with.
file(STRINGS ${PROJECT_SOURCE_DIR}/ui/form.hpp title_line ENCODING UTF-8 REGEX "\\.title = \"")
string(REGEX REPLACE ".*\\.title = \"([^\"]*)\".*" "\\1" DUEDATE_TITLE "${title_line}")
string(STRIP "${DUEDATE_TITLE}" DUEDATE_TITLE)
if(DUEDATE_TITLE STREQUAL "")
  message(FATAL_ERROR "No window title found in ui/form.hpp")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/ui/form.hpp)
set(DUEDATE_MAKERS "The ${DUEDATE_TITLE} developers")

# The date as Debian's changelog writes it (RFC 2822): string(TIMESTAMP)
# formats only SOURCE_DATE_EPOCH, so the date becomes seconds since 1970
# first, by Hinnant's days_from_civil.
string(REPLACE "-" ";" date_parts ${DUEDATE_RELEASE_DATE})
list(GET date_parts 0 year)
list(GET date_parts 1 month)
list(GET date_parts 2 day)
math(EXPR month "${month}")
math(EXPR day "${day}")
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
  math(EXPR shifted_month "${month} + 9")
else()
  math(EXPR shifted_month "${month} - 3")
endif()
math(EXPR era "${year} / 400")
math(EXPR year_of_era "${year} - ${era} * 400")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR release_epoch "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
# The builder's own SOURCE_DATE_EPOCH, or its absence, is left as it was.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${release_epoch})
string(TIMESTAMP DUEDATE_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(DEFINED saved_epoch)
  set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
else()
  unset(ENV{SOURCE_DATE_EPOCH})
endif()
