#!/usr/bin/env bash
# Installs the build into a scratch prefix and validates what the desktop
# reads: the desktop entry, the AppStream metadata and the icon theme.
# Usage: install_test.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
# shellcheck source=../shared/checks.sh
source "$(dirname "$0")/../shared/checks.sh"
id=net.yuchanqi.calculator

cmake --install "$build" --prefix "$prefix" >/dev/null || { fail "cmake --install"; exit 1; }

if [ -x "$prefix/bin/duedate-calculator" ]; then
    ok "bin/duedate-calculator"
else
    fail "no executable in bin/"
fi
desktop=$prefix/share/applications/$id.desktop
if desktop-file-validate "$desktop"; then
    ok "desktop-file-validate"
else
    fail "desktop-file-validate $desktop"
fi
if grep -qx 'Name=预产期计算器' "$desktop" && grep -q '^Name\[en\]=' "$desktop" && grep -q '^Comment\[en\]=' "$desktop"; then
    ok "Chinese name with English translations"
else
    fail "desktop entry names"
fi
if grep -qx 'Categories=Utility;Calculator;' "$desktop" && grep -qx 'Terminal=false' "$desktop" &&
    grep -qx "Icon=$id" "$desktop"; then
    ok "categories, icon, no terminal"
else
    fail "desktop entry keys"
fi
# AppStream 1.0 asks every desktop application for a web page, and this
# program has none: that one finding is lowered where the validator knows
# it (0.16 does not), and any other still fails.
lowered=()
[ "$(appstreamcli --version | grep -oE '[0-9]+' | head -n 1)" -lt 1 ] || lowered=(--override=url-homepage-missing=info)
if appstreamcli validate --no-net --pedantic "${lowered[@]}" "$prefix/share/metainfo/$id.metainfo.xml"; then
    ok "appstreamcli validate"
else
    fail "appstreamcli validate"
fi
# The makers, which AppStream 1.0 asks for and 0.16 does not know: under the
# app id's domain, by the name the changelog is signed with.
makers=$(zcat "$prefix/share/doc/duedate-calculator/changelog.gz" 2>/dev/null | sed -n 's/^ -- \(.*\) <.*>  .*/\1/p')
developer="<developer id=\"${id%.*}\"> *<name>$makers</name> *</developer>"
if [ -n "$makers" ] && tr -s '\n ' ' ' <"$prefix/share/metainfo/$id.metainfo.xml" | grep -q "$developer"; then
    ok "metainfo: developer ${id%.*}, $makers"
else
    fail "metainfo names no developer ${id%.*} called \"$makers\" (as the changelog is signed)"
fi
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
    if [ -z "$warnings" ]; then
        ok "${page%%:*} renders under $language without a warning"
    else
        fail "${page%%:*} under $language: $warnings"
    fi
done
# Set as Chinese is set, in every terminal from 60 to 80 columns wide: no
# space after full-width punctuation (a line break in the source gives one),
# and no opening bracket left at a line's end.
chinese_page=$prefix/share/man/zh_CN/man1/duedate-calculator.1.gz
faults=
for width in $(seq 60 80); do
    text=$(LOCPATH="$locales:/usr/lib/locale" LC_ALL=zh_CN.UTF-8 MANWIDTH=$width man -l "$chinese_page" 2>/dev/null)
    [ -n "$text" ] || faults+=$'\n'"$width columns: nothing rendered"
    while IFS= read -r line; do
        faults+=$'\n'"$width columns: $line"
    done < <(LC_ALL=C.UTF-8 grep -E '[、。，：；！？）] |（$' <<<"$text")
done
if [ -z "$faults" ]; then
    ok "zh_CN page at 60 to 80 columns: no space after 。，、 and the like, no （ at a line's end"
else
    fail "zh_CN page:$faults"
fi
if zcat "$prefix/share/man/man1/duedate-calculator.1.gz" | LC_ALL=C grep -q '[^[:print:][:space:]]'; then
    fail "the English manual page is not ASCII"
else
    ok "the English manual page is ASCII"
fi

# One version and one release date, in every file that states them.
read -r version < <(zcat "$prefix/share/doc/duedate-calculator/changelog.gz" 2>/dev/null | sed -n '1s/^duedate-calculator (\(.*\)).*/\1/p')
released=$(zcat "$prefix/share/doc/duedate-calculator/changelog.gz" 2>/dev/null | sed -n 's/^ -- .*>  //p' | head -n 1)
date=$(date -u -d "$released" +%F 2>/dev/null)
if [ -n "$version" ] && [ -n "$date" ]; then
    if grep -q "<release version=\"$version\" date=\"$date\"/>" "$prefix/share/metainfo/$id.metainfo.xml"; then
        ok "metainfo: $version of $date"
    else
        fail "metainfo release differs from the changelog's $version of $date"
    fi
    for page in man1 zh_CN/man1; do
        zcat "$prefix/share/man/$page/duedate-calculator.1.gz" | head -n 1 |
            if grep -q "^\.TH DUEDATE-CALCULATOR 1 $date \"duedate-calculator $version\""; then
                ok "$page page: $version of $date"
            else
                fail "$page page differs from the changelog's $version of $date"
            fi
    done
else
    fail "no version and date in the changelog"
fi
if [ -f "$prefix/share/doc/duedate-calculator/LICENSE" ]; then
    ok "LICENSE"
else
    fail "no LICENSE"
fi

finish
