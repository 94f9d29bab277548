#!/usr/bin/env bash
# Makes a Wine prefix in the build tree, never the user's ~/.wine, for the
# Windows tests: 32-bit, without the Mono and Gecko installers, at the given
# DPI, with the designed Song face 宋体 standing for an installed face (as on
# a Windows without 宋体, where the font mapper gives another), and with
# windows left unmanaged: Wine draws their frames itself and maps them at
# once, with no wait for a window manager that a bare X display does not
# have. A prefix already made with these settings is kept. CTest runs this
# as the fixture of the tests that use the prefix.
# Usage: wine-prefix.sh PREFIX DPI FACE
set -euo pipefail
prefix=$1
dpi=$2
face=$3
# 宋体 is SimSun's Chinese name, and each stands for the face. Wine 10's
# theme draws captions in Tahoma, which has no Chinese glyphs and borrows
# them from the faces its font link names, SimSun first: without SimSun
# every character of a title is a box. (Wine 8 draws captions in a face
# that falls back to any Chinese one under a Chinese locale.)
settings=$(
    cat <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$(printf '%08x' "$dpi")

[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]
"LogPixels"=dword:$(printf '%08x' "$dpi")

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="N"

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
"宋体"="$face"
"SimSun"="$face"
REG
)
[ "$(cat "$prefix/.made" 2>/dev/null)" = "$settings" ] && exit 0
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=mscoree,mshtml=
wineboot --init >/dev/null 2>&1
# Wine's own faces (Tahoma, and Marlett for the caption buttons), from
# Debian's fonts-wine, where Windows keeps its fonts: Wine 8 does not look
# for them in its data directory.
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
# A .reg file in UTF-16, so that the Chinese face name survives whatever the
# locale of the shell that runs this.
reg_file=$prefix/settings.reg
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$reg_file" <<<"$settings"
wine regedit /S "$(winepath -w "$reg_file")" >/dev/null 2>&1
wineserver -w
echo "$settings" >"$prefix/.made"
