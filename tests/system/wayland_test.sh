#!/usr/bin/env bash
# Starts the real program on Wayland, under a headless sway: the compositor
# must see its title and an app id that matches the desktop entry; closed
# from the compositor, it must exit with status 0.
# Usage: wayland_test.sh PROGRAM APP_ID
set -u
program=$1
app_id=$2
# shellcheck source=../shared/checks.sh
source "$(dirname "$0")/../shared/checks.sh"
if ! command -v sway >/dev/null || ! command -v swaymsg >/dev/null; then
    fail "sway is not installed"
    finish
    exit
fi

runtime=$(mktemp -d)
trap 'kill "$compositor" "$app" 2>/dev/null; rm -rf "$runtime"' EXIT
app=
# sway refuses to run as root: as root, the compositor and the program run
# as nobody, as a desktop user would.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 700 "$runtime"
# A copy the user can run whatever the permissions of the build tree.
install -m 755 "$program" "$runtime/program"
printf 'output HEADLESS-1 resolution 1024x768\n' >"$runtime/config"
session=(env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime")
"${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    socket=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
    display=$(find "$runtime" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' -printf '%f\n' -quit)
    [ -n "$socket" ] && [ -n "$display" ] && break
    sleep 0.1
done
if [ -z "$socket" ] || [ -z "$display" ]; then
    cat "$runtime/sway.log"
    fail "sway did not start"
    finish
    exit
fi
swaymsg() { "${as_user[@]}" env SWAYSOCK="$socket" swaymsg "$@"; }

"${as_user[@]}" "${session[@]}" WAYLAND_DISPLAY="$display" QT_QPA_PLATFORM=wayland "$runtime/program" >"$runtime/app.log" 2>&1 &
app=$!
tree=
for _ in $(seq 100); do
    tree=$(swaymsg -t get_tree 2>/dev/null)
    grep -q "\"app_id\": \"$app_id\"" <<<"$tree" && break
    sleep 0.1
done
if grep -q "\"app_id\": \"$app_id\"" <<<"$tree"; then
    ok "a Wayland window with the app id $app_id"
else
    fail "no window with the app id $app_id"
fi
if grep -q '"name": "预产期计算器 "' <<<"$tree"; then
    ok "its title"
else
    fail "no window titled 预产期计算器"
fi

swaymsg "[app_id=\"$app_id\"] kill" >/dev/null
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
    cat "$runtime/app.log"
    fail "still running 10 s after the compositor closed it"
else
    wait "$app"
    status=$?
    if [ "$status" -eq 0 ]; then
        ok "closed by the compositor, status 0"
    else
        cat "$runtime/app.log"
        fail "status $status"
    fi
fi
finish
