# The facts a release states in several files, each written once here or in
# project() (the version, and the executable's and the package's name): the
# release date, the program's names, its makers and their address, the
# oldest Windows it runs on. The packaging files, the version resource, the
# manifest and the window's title are configured from them.

set(DUEDATE_RELEASE_DATE 2026-12-21)
# The desktop entry, icons and metadata are named by it.
set(DUEDATE_APP_ID net.yuchanqi.calculator)
# The window's title (which ends with a space after it), the menu entry's
# name, the version resource's description.
set(DUEDATE_TITLE 预产期计算器)
set(DUEDATE_ENGLISH_NAME "Due-Date Calculator")
set(DUEDATE_MAKERS "The ${DUEDATE_TITLE} developers")
set(DUEDATE_CONTACT "${PROJECT_NAME}@users.noreply.invalid")
# The makers' id in the AppStream metadata: the app id's domain part.
string(REGEX REPLACE "[.][^.]+$" "" DUEDATE_DEVELOPER_ID ${DUEDATE_APP_ID})
string(SUBSTRING ${DUEDATE_RELEASE_DATE} 0 4 DUEDATE_COPYRIGHT_YEAR)
# The manual pages' title is the name in capitals.
string(TOUPPER ${PROJECT_NAME} DUEDATE_MANUAL_TITLE)
# Windows 7, version 6.1: older systems refuse the program cleanly.
set(DUEDATE_OLDEST_WINDOWS "Windows 7")
set(DUEDATE_OLDEST_WINDOWS_VERSION 6.1)
set(DUEDATE_OLDEST_WINNT 0x0601)

# The date as Debian's changelog writes it (RFC 2822).
execute_process(COMMAND date --utc --rfc-email --date=${DUEDATE_RELEASE_DATE}
                OUTPUT_VARIABLE DUEDATE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
