#!/usr/bin/env bash
# Makes a Wine prefix for the tests, once: 32-bit, without the Mono and Gecko
# installers, with the designed Song face mapped to the installed Ming face,
# and at the DPI given as the second argument (96 by default).
# Usage: wine-prefix.sh PREFIX [DPI]
set -euo pipefail
prefix=$1
dpi=${2:-96}
[ -f "$prefix/.made" ] && exit 0

mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# Several tests may start at once: only one of them makes the prefix.
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.made" ] && exit 0
wineboot --init >/dev/null 2>&1
# A .reg file in UTF-16, so that the Chinese face name survives whatever the
# locale of the shell that runs this.
reg_file=$prefix/settings.reg
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$reg_file" <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$(printf '%08x' "$dpi")

[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]
"LogPixels"=dword:$(printf '%08x' "$dpi")

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
"宋体"="AR PL UMing CN"
REG
wine regedit /S "$(winepath -w "$reg_file")" >/dev/null 2>&1
wineserver -w
touch "$prefix/.made"
