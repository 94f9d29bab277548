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
[ -f "$prefix/share/man/man1/duedate-calculator.1.gz" ] && ok "manual page" || fail "no manual page"
[ -f "$prefix/share/doc/duedate-calculator/LICENSE" ] && ok "LICENSE" || fail "no LICENSE"

finish
