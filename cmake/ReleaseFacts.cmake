# The facts a release states in several files, each written once here or in
# project(): the version, the release date, the program's name and the
# desktop's name for it. The packaging files, the version resource and the
# window's title are configured from them.

set(DUEDATE_RELEASE_DATE 2026-12-21)
# The desktop entry, icons and metadata are named by it.
set(DUEDATE_APP_ID net.yuchanqi.calculator)
# The window's title (which ends with a space after it), the menu entry's
# name, the version resource's description.
set(DUEDATE_TITLE 预产期计算器)
set(DUEDATE_MAKERS "The ${DUEDATE_TITLE} developers")

# The date as Debian's changelog writes it (RFC 2822).
execute_process(COMMAND date --utc --rfc-email --date=${DUEDATE_RELEASE_DATE}
                OUTPUT_VARIABLE DUEDATE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
