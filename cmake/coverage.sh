#!/usr/bin/env bash
# Runs the Linux suite on the coverage build and writes a line and branch
# report of the product's code (duedate/, ui/, app/; not the tests): HTML
# with each file's lines and branches, and a text summary. A map to read,
# not a gate: the report is written whatever the figures; a failing test
# still fails the run, after the report.
# Usage: coverage.sh BUILD_DIR PRESET
set -euo pipefail
build=$1
preset=$2
cd "$(dirname "$0")/.."
report=$build/coverage

# Only this run's counts.
find "$build" -name '*.gcda' -delete
status=0
# Orca's session after the rest: unoptimised and counting, the program is
# slow enough without other tests beside it.
ctest --preset "$preset" --parallel 4 --label-exclude prompt || status=$?
ctest --preset "$preset" --label-regex prompt || status=$?

# Branches the compiler adds for exceptions, and those it proves never
# taken, are not the product's conditions.
rm -rf "$report"
mkdir -p "$report"
gcovr_options=(--root . --object-directory "$build" --filter 'duedate/' --filter 'ui/' --filter 'app/'
               --exclude-throw-branches --exclude-unreachable-branches -j 4)
gcovr "${gcovr_options[@]}" --html-details "$report/index.html" --txt "$report/lines.txt" \
      --print-summary >"$report/summary.txt"
gcovr "${gcovr_options[@]}" --branches --txt "$report/branches.txt"
cat "$report/summary.txt"
echo "Coverage report: $report/index.html (text: $report/summary.txt, lines.txt, branches.txt)"
exit "$status"
