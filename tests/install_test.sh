#!/usr/bin/env bash
# Installs the build into a scratch prefix and validates what the desktop
# reads: the desktop entry, the AppStream metadata and the icon theme.
# Usage: install_test.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "$0")/checks.sh"
id=net.yuchanqi.calculator

cmake --install "$build" --prefix "$prefix" >/dev/null || { fail "cmake --install"; exit 1; }

[ -x "$prefix/bin/duedate-calculator" ] && ok "bin/duedate-calculator" || fail "no executable in bin/"
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" && ok "desktop-file-validate" || fail "desktop-file-validate $desktop"
grep -qx 'Name=预产期计算器' "$desktop" && grep -q '^Name\[en\]=' "$desktop" && grep -q '^Comment\[en\]=' "$desktop" &&
    ok "Chinese name with English translations" || fail "desktop entry names"
grep -qx 'Categories=Utility;Calculator;' "$desktop" && grep -qx 'Terminal=false' "$desktop" &&
    grep -qx "Icon=$id" "$desktop" && ok "categories, icon, no terminal" || fail "desktop entry keys"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" &&
    ok "appstreamcli validate" || fail "appstreamcli validate"
missing=0
for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x$size" ] || { fail "icon $png"; missing=1; }
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || { fail "no scalable icon"; missing=1; }
[ "$missing" -eq 0 ] && ok "icon theme: 7 sizes and scalable"
# The manual pages, English in man1 and Chinese in zh_CN/man1, each render
# without a warning in its own language; the English one is plain ASCII.
locales=$build/tests/locales
for page in man1/duedate-calculator.1.gz:C zh_CN/man1/duedate-calculator.1.gz:zh_CN.UTF-8; do
    file=$prefix/share/man/${page%%:*}
    language=${page##*:}
    if [ ! -f "$file" ]; then
        fail "no manual page $file"
        continue
    fi
    warnings=$(LOCPATH="$locales:/usr/lib/locale" LC_ALL=$language MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] && ok "${page%%:*} renders under $language without a warning" ||
        fail "${page%%:*} under $language: $warnings"
done
zcat "$prefix/share/man/man1/duedate-calculator.1.gz" | LC_ALL=C grep -q '[^[:print:][:space:]]' &&
    fail "the English manual page is not ASCII" || ok "the English manual page is ASCII"

# One version and one release date, in every file that states them.
read -r version < <(zcat "$prefix/share/doc/duedate-calculator/changelog.gz" 2>/dev/null | sed -n '1s/^duedate-calculator (\(.*\)).*/\1/p')
released=$(zcat "$prefix/share/doc/duedate-calculator/changelog.gz" 2>/dev/null | sed -n 's/^ -- .*>  //p' | head -n 1)
date=$(date -u -d "$released" +%F 2>/dev/null)
if [ -n "$version" ] && [ -n "$date" ]; then
    grep -q "<release version=\"$version\" date=\"$date\"/>" "$prefix/share/metainfo/$id.metainfo.xml" &&
        ok "metainfo: $version of $date" || fail "metainfo release differs from the changelog's $version of $date"
    for page in man1 zh_CN/man1; do
        zcat "$prefix/share/man/$page/duedate-calculator.1.gz" | head -n 1 |
            grep -q "^\.TH DUEDATE-CALCULATOR 1 $date \"duedate-calculator $version\"" &&
            ok "$page page: $version of $date" || fail "$page page differs from the changelog's $version of $date"
    done
else
    fail "no version and date in the changelog"
fi
[ -f "$prefix/share/doc/duedate-calculator/LICENSE" ] && ok "LICENSE" || fail "no LICENSE"

finish
