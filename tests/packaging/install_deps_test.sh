#!/usr/bin/env bash
# What `make run` installs on a machine with nothing installed and no
# display, as apt works it out: every package whose files this build's
# configure and build used comes with it, and none of the tools only the
# tests, the checks and the Windows build use.
# Usage: install_deps_test.sh BUILD_DIR
set -u
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../shared/checks.sh
source "$here/../shared/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t run < <(env -u DISPLAY -u WAYLAND_DISPLAY "$here/../../packaging/install-deps.sh" --list run)
: >"$work/status"
if ! apt-get install --simulate -q --no-install-recommends -o Dir::State::status="$work/status" "${run[@]}" \
    >"$work/apt.log" 2>&1; then
    grep -E '^(E|W):' "$work/apt.log"
    fail "apt cannot resolve the run list: ${run[*]}"
    finish
    exit 1
fi
sed -n 's/^Inst \([^ :]*\).*/\1/p' "$work/apt.log" | sort -u >"$work/installed"
echo "make run on a bare machine without a display: ${#run[@]} packages named, $(wc -l <"$work/installed") installed with what they depend on"

# The files the configure found (compiler, Ninja, each find_package's),
# Qt's code generators and lrelease as the build runs them, CMake, and the
# screenshot's tools.
used=()
for entry in CMAKE_CXX_COMPILER CMAKE_MAKE_PROGRAM Qt6_DIR Qt6LinguistTools_DIR GTest_DIR Fontconfig_LIBRARY X11_X11_LIB \
    X11_xkbcommon_LIB; do
    path=$(sed -n "s/^$entry:[A-Z]*=//p" "$build/CMakeCache.txt")
    # A package's directory holds its config file; several packages share it.
    [[ $entry != *_DIR ]] || path+=/${entry%_DIR}Config.cmake
    used+=("${path:-$entry not in the cache}")
done
# Whole absolute paths, and only the programs: Qt 6.8's build also names
# directories called rcc.
mapfile -t -O ${#used[@]} used < <(grep -oE '(^| )/[^ ]*/(lrelease|moc|rcc)( |$)' "$build/build.ninja" |
    sed 's/^ //; s/ $//' | sort -u | while read -r tool; do [ -d "$tool" ] || echo "$tool"; done)
for tool in cmake Xvfb xdotool import; do
    used+=("$(command -v "$tool" || echo "$tool not installed here")")
done
# The owner of the file itself (a -dev package owns the .so link), else of
# what an alternatives link points to.
owner() { dpkg -S "$1" 2>/dev/null || dpkg -S "$(realpath -e "$1" 2>/dev/null)" 2>/dev/null; }
for path in "${used[@]}"; do
    package=$(owner "$path" | head -n 1 | cut -d: -f1)
    if [ -n "$package" ] && grep -qxF "$package" "$work/installed"; then
        ok "$path: $package comes with make run"
    else
        fail "$path: ${package:-no package owns it}, not among what make run installs"
    fi
done

# The tools that nothing in building or running the window needs.
for tool in orca speech-dispatcher sway openbox clang-tidy clang-format shellcheck flake8 lintian appstream faketime \
    wine g++-mingw-w64-i686 libbenchmark-dev; do
    if grep -qxF "$tool" "$work/installed"; then
        fail "make run installs $tool"
    else
        ok "make run leaves out $tool"
    fi
done
finish
