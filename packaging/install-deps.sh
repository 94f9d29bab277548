#!/usr/bin/env bash
# Installs the Debian packages a build needs, and only those that are missing.
# Usage: install-deps.sh linux|windows|build|bench|coverage|all  (build: linux and windows)
set -euo pipefail

linux_packages=(
    cmake ninja-build g++
    qt6-base-dev libfontconfig-dev libgl-dev libx11-dev libgtest-dev
    xvfb xauth xdotool imagemagick fonts-arphic-uming locales
    desktop-file-utils appstream dpkg-dev clang-format clang-tidy shellcheck flake8
    at-spi2-core dbus-daemon dbus-bin python3-pyatspi python3-gi gir1.2-atspi-2.0 orca speech-dispatcher procps
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev man-db adwaita-qt6 fonts-noto-cjk fonts-wqy-zenhei qt6-wayland sway openbox x11-utils lintian git faketime
)
windows_packages=(
    cmake ninja-build g++-mingw-w64-i686 googletest
    wine wine32:i386 fonts-wine xvfb xauth xdotool imagemagick fonts-arphic-uming fonts-noto-cjk fonts-wqy-zenhei locales
    python3 python3-fonttools unzip
)
bench_packages=(libbenchmark-dev zenity yad x11-utils xvfb dbus-daemon dbus-bin)
coverage_packages=(gcovr)

case "${1:-}" in
    linux) wanted=("${linux_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    build) wanted=("${linux_packages[@]}" "${windows_packages[@]}") ;;
    bench) wanted=("${bench_packages[@]}") ;;
    coverage) wanted=("${coverage_packages[@]}") ;;
    all) wanted=("${linux_packages[@]}" "${windows_packages[@]}" "${bench_packages[@]}" "${coverage_packages[@]}") ;;
    *) echo "usage: install-deps.sh linux|windows|build|bench|coverage|all" >&2; exit 2 ;;
esac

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
