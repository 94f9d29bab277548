#!/usr/bin/env bash
# Builds the Windows .zip and checks that it holds the program and a README
# that names it.
# Usage: zip_test.sh BUILD_DIR
set -u
build=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# shellcheck source=../shared/checks.sh
source "$here/../shared/checks.sh"
"$here/../../packaging/pack.sh" "$build" "$out" >/dev/null || { fail "cpack"; exit 1; }
zips=("$out"/*.zip)
zip=${zips[0]}
[ -f "$zip" ] || { fail "cpack made no .zip"; exit 1; }
listing=$(cd "$out" && cmake -E tar tf "$zip")
for file in duedate-calculator.exe README.txt LICENSE.txt; do
    if grep -qx "$file" <<<"$listing"; then ok "$file"; else fail "$file missing"; fi
done
if [ "$(wc -l <<<"$listing")" -eq 3 ]; then
    ok "nothing else"
else
    fail "unexpected files: $listing"
fi
# The texts as Notepad on Windows 7 opens them: UTF-8 by their byte-order
# mark, lines by CRLF.
(cd "$out" && cmake -E tar xf "$zip" README.txt LICENSE.txt)
for file in README.txt LICENSE.txt; do
    if [ "$(head -c 3 "$out/$file" | od -An -tx1 | tr -d ' ')" = efbbbf ]; then ok "$file starts with the UTF-8 BOM"; else fail "$file has no UTF-8 BOM"; fi
    lines=$(wc -l <"$out/$file")
    crlf=$(grep -c $'\r$' "$out/$file")
    if [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] && [ "$(tail -c 2 "$out/$file" | od -An -tx1 | tr -d ' ')" = 0d0a ]; then
        ok "$file: every line ends in CRLF"
    else
        fail "$file: $crlf of $lines lines end in CRLF"
    fi
done
# Every program the README tells a user to double-click is the one the zip
# holds.
exe=$(grep -x '[^/]*\.exe' <<<"$listing")
named=$(grep -o '[[:alnum:]._-]*\.exe' "$out/README.txt" | sort -u | paste -sd ' ')
if [ -n "$named" ] && [ "$named" = "$exe" ]; then
    ok "README.txt names $exe"
else
    fail "README.txt names ${named:-no .exe}, the zip holds ${exe:-no .exe}"
fi
finish
