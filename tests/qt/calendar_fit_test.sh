#!/usr/bin/env bash
# Runs the calendar fit test with one CJK font at a time, each the only font
# fontconfig sees, at 96, 120 and 144 dpi without high-DPI scaling and on a
# screen scaled to 2x.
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
    # Each DPI unscaled, then a screen scaled to 2x.
    for setting in 96:0:1 120:0:1 144:0:1 96:1:2; do
        IFS=: read -r dpi scaling scale <<<"$setting"
        how="$name at $dpi dpi, scale $scale"
        if output=$(EXPECTED_FACE=$name FONTCONFIG_FILE=$folder/fonts.conf QT_ENABLE_HIGHDPI_SCALING=$scaling \
            QT_SCALE_FACTOR=$scale QT_FONT_DPI=$dpi QT_QPA_PLATFORM=xcb "$check" 2>&1); then
            ok "$how: $(grep '^Totals:' <<<"$output")"
        else
            grep -v '^PASS' <<<"$output"
            fail "$how"
        fi
    done
done
finish
