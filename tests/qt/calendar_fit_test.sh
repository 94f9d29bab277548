#!/usr/bin/env bash
# Runs the calendar fit check with one CJK font at a time, each the only font
# fontconfig sees, at 96, 120 and 144 dpi without high-DPI scaling.
# Usage: calendar_fit_test.sh CHECK_PROGRAM
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../shared/checks.sh
source "$(dirname "$0")/../shared/checks.sh"

fonts=(
    "AR PL UMing:/usr/share/fonts/truetype/arphic/uming.ttc"
    "Noto Serif CJK:/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc /usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"
    "Noto Sans CJK:/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
    "WenQuanYi Zen Hei:/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
)
for entry in "${fonts[@]}"; do
    name=${entry%%:*}
    folder=$work/${name// /-}
    mkdir -p "$folder/cache"
    for file in ${entry#*:}; do
        [ -f "$file" ] || { fail "$name: $file is not installed"; continue 2; }
        ln -s "$file" "$folder/"
    done
    cat >"$folder/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$folder</dir>
  <cachedir>$folder/cache</cachedir>
</fontconfig>
CONF
    for dpi in 96 120 144; do
        if output=$(FONTCONFIG_FILE=$folder/fonts.conf QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=$dpi \
            QT_QPA_PLATFORM=xcb "$check" 2>&1); then
            ok "$name at $dpi dpi: $(grep -c '^ok' <<<"$output") checks"
        else
            grep -v '^ok' <<<"$output"
            fail "$name at $dpi dpi"
        fi
        # Every line names the face in use: the one asked for, not a stand-in.
        if grep '^ok' <<<"$output" | grep -qv ", $name"; then
            fail "$name at $dpi dpi: the font in use is not $name"
        fi
    done
done
finish
