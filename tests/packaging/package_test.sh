#!/usr/bin/env bash
# Builds the Debian package and checks its control fields, its files and the
# hardening of the binary it ships; where apt can, it resolves the package's
# dependencies too.
# Usage: package_test.sh BUILD_DIR
set -u
build=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# shellcheck source=../shared/checks.sh
source "$here/../shared/checks.sh"
id=net.yuchanqi.calculator

"$here/../../packaging/pack.sh" "$build" "$out" >/dev/null || { fail "cpack"; exit 1; }
debs=("$out"/*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { fail "cpack made no .deb"; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

# Built for this Debian release, the version says which: 1.0.0+deb12; on
# testing and unstable, which have no number, the plain version.
# shellcheck source=/dev/null
release=$(. /etc/os-release && [ "$ID" = debian ] && echo "${VERSION_ID:-}")
# Each control field and the pattern its value must match.
while IFS='|' read -r name pattern; do
    check "$name: $(field "$name")" grep -qE "$pattern" <<<"$(field "$name")"
done <<FIELDS
Package|^duedate-calculator$
Architecture|^$(dpkg --print-architecture)$
Section|^utils$
Version|^[0-9]+\.[0-9]+\.[0-9]+${release:+\+deb$release}$
Maintainer|^.+ <.+@.+>$
Recommends|(^|, )qt6-wayland(,|$)
FIELDS
depends=$(field Depends)
# The libraries the program links, by the package that holds each on this
# release (Debian 13 renamed Qt's core library's for its 64-bit time).
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libraries=()
for library in libc.so.6 libstdc++.so.6 libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6; do
    owner=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | cut -d: -f1 | sort -u)
    if [ -n "$owner" ] && [ "$(wc -l <<<"$owner")" -eq 1 ]; then
        libraries+=("$owner")
    else
        fail "not one package holds $library here: ${owner:-none}"
    fi
done
for package in "${libraries[@]}" qt6-translations-l10n; do
    check "Depends on $package" grep -qE "(^|, )${package//+/\\+}( |,|$)" <<<"$depends"
done
# A Chinese face comes with it: one of its alternatives is a package that
# installs, here, a face covering Chinese.
fonts=$(tr ',' '\n' <<<"$depends" | grep -E '\bfonts-' | tr '|' '\n' | sed 's/^ *//; s/ .*//')
chinese_faces=$(fc-list :lang=zh file | sed 's/: *$//' | xargs -r dpkg -S 2>/dev/null | cut -d: -f1 | sort -u)
check "Depends on a Chinese font (${fonts//$'\n'/ })" grep -qxFf <(echo "$fonts") <<<"$chinese_faces"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/duedate-calculator ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/doc/duedate-calculator/LICENSE \
    ./usr/share/doc/duedate-calculator/copyright ./usr/share/doc/duedate-calculator/changelog.gz \
    ./usr/share/man/man1/duedate-calculator.1.gz ./usr/share/man/zh_CN/man1/duedate-calculator.1.gz; do
    check "$path" grep -qx "$path" <<<"$contents"
done
grep -q '^./usr/local' <<<"$contents" && fail "files under /usr/local"

if lintian --tag-display-limit 0 --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1; then
    ok "lintian: no errors or warnings"
else
    grep -E '^[EW]: ' "$out/lintian.log"
    fail "lintian"
fi

dpkg-deb -x "$deb" "$out/root"
"$here/elf_hardening_check.sh" "$out/root/usr/bin/duedate-calculator" --stripped || fail "packaged binary hardening"

# Each manual page, as man shows it, names in its synopsis the one command
# the package installs, which is also the name `man` finds the page by.
commands=("$out"/root/usr/bin/*)
command=${commands[0]##*/}
check "one command in /usr/bin: ${commands[*]##*/}" test "${#commands[@]}" -eq 1
while read -r section heading; do
    page=$out/root/usr/share/man/$section/$command.1.gz
    synopsis=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>&1 | sed -n "/^$heading\$/,/^[^ ]/s/^ \+//p")
    read -r named _ <<<"$synopsis"
    check "$section/$command.1's synopsis ($synopsis) names $command" test "$named" = "$command"
done <<PAGES
man1 SYNOPSIS
zh_CN/man1 概要
PAGES

if [ "$(id -u)" -eq 0 ]; then
    if apt-get install --simulate -q "$deb" >"$out/apt.log" 2>&1; then
        ok "apt resolves its dependencies"
    else
        cat "$out/apt.log"
        fail "apt cannot install it"
    fi
fi

finish
