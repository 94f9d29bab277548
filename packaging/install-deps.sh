#!/usr/bin/env bash
# Installs the Debian packages a task needs, and only those that are missing;
# with --list, prints them, one a line, and installs nothing.
# Usage: install-deps.sh [--list] run|linux|deb|windows|package|lint|test|other-release|bench|coverage|all
set -euo pipefail

# Configuring the linux preset and building the program: the compiler, CMake
# and Ninja; Qt's headers and CMake files, its lrelease (qt6-l10n-tools) and
# the CMake rules for it (qt6-tools-dev); Fontconfig's headers; xkbcommon's,
# which Qt's CMake files look for. The preset configures its tests too, with
# GoogleTest and Xlib, so that `make test` goes on in the same build tree.
program_build=(cmake ninja-build g++ qt6-base-dev qt6-l10n-tools qt6-tools-dev libfontconfig-dev libxkbcommon-dev
    libgtest-dev libx11-dev)
# Running it: Qt's own texts in Chinese, and a Chinese face.
program_run=(qt6-translations-l10n fonts-arphic-uming)
# Where there is no display, `make run` shows the window on a virtual X
# display, clicks a day and saves a screenshot.
headless=(xvfb xauth xdotool imagemagick)
# The rest of a whole build, Linux or Windows: the locales compiled for the
# tests.
whole_build=(locales)
# The .deb: dpkg-shlibdeps finds its library dependencies, among the files
# that file(1) tells are executables; python3 counts its installed size.
deb=(dpkg-dev file python3)
# The 32-bit Windows program: MinGW-w64; for its tests' build, GoogleTest's
# sources and fontTools, which makes the stroke rule's test faces; the .zip:
# python3 writes it again without the builder's traces.
windows_build=(cmake ninja-build g++-mingw-w64-i686 googletest python3 python3-fonttools)
# The Linux tests: windows on virtual displays, read back and clicked; the
# install and the .deb checked; Orca on the accessibility bus; other styles,
# faces, Wayland under sway, a window manager; a clock moved by faketime.
linux_tests=(
    xvfb xauth xdotool imagemagick x11-utils procps git man-db
    desktop-file-utils appstream lintian
    at-spi2-core dbus-daemon dbus-bin python3-pyatspi python3-gi gir1.2-atspi-2.0 orca speech-dispatcher
    adwaita-qt6 fonts-noto-cjk fonts-wqy-zenhei qt6-wayland sway openbox faketime
)
# The Windows tests, under Wine (32-bit) on virtual displays, with three
# Chinese faces; the .zip unpacked.
windows_tests=(wine wine32:i386 fonts-wine xvfb xauth xdotool imagemagick fonts-arphic-uming fonts-noto-cjk fonts-wqy-zenhei unzip)
# `make lint`: clang-format, clang-tidy, shellcheck and flake8.
lint=(clang-format clang-tidy shellcheck flake8)
# `make bench`: Google Benchmark, the two GTK calendars it compares with, and
# the Windows program's start under Wine.
bench=(libbenchmark-dev zenity yad x11-utils xvfb dbus-daemon dbus-bin wine wine32:i386 fonts-wine fonts-arphic-uming)
# `make coverage`: gcovr, which reads gcov's counts into a report.
coverage=(gcovr)
# `make test-other-release`: mmdebstrap makes the other Debian release's
# root; unshare, from util-linux, mounts what it needs in a space of its own.
other_release=(mmdebstrap util-linux)

list=
if [ "${1:-}" = --list ]; then
    list=1
    shift
fi
linux=("${program_build[@]}" "${program_run[@]}" "${whole_build[@]}")
windows=("${windows_build[@]}" "${whole_build[@]}")
tests=("${linux[@]}" "${deb[@]}" "${linux_tests[@]}" "${windows[@]}" "${windows_tests[@]}" "${lint[@]}")
case "${1:-}" in
    run)
        wanted=("${program_build[@]}" "${program_run[@]}")
        [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || wanted+=("${headless[@]}")
        ;;
    linux) wanted=("${linux[@]}") ;;
    deb) wanted=("${linux[@]}" "${deb[@]}") ;;
    windows) wanted=("${windows[@]}") ;;
    package) wanted=("${linux[@]}" "${deb[@]}" "${windows[@]}") ;;
    lint) wanted=("${linux[@]}" "${windows[@]}" "${lint[@]}") ;;
    test) wanted=("${tests[@]}") ;;
    other-release) wanted=("${other_release[@]}") ;;
    bench) wanted=("${linux[@]}" "${windows[@]}" "${bench[@]}") ;;
    coverage) wanted=("${linux[@]}" "${deb[@]}" "${linux_tests[@]}" "${coverage[@]}") ;;
    all) wanted=("${tests[@]}" "${other_release[@]}" "${bench[@]}" "${coverage[@]}") ;;
    *)
        echo "usage: install-deps.sh [--list] run|linux|deb|windows|package|lint|test|other-release|bench|coverage|all" >&2
        exit 2
        ;;
esac

if [ -n "$list" ]; then
    printf '%s\n' "${wanted[@]}" | awk '!seen[$0]++'
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [ "$status" != "install ok installed" ] && [[ " ${missing[*]} " != *" $package "* ]]; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "These Debian packages are missing and neither root nor sudo is available to install them:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi

echo "Installing missing packages: ${missing[*]}"
if [[ " ${missing[*]} " =~ :i386 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
