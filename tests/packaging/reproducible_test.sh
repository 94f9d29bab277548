#!/usr/bin/env bash
# Builds the packages a second time, from a copy of the source tree in
# another directory, and checks that they are byte for byte the ones built
# in the tree itself; names the first file that differs when they are not.
# Usage: reproducible_test.sh SOURCE_DIR PACKAGE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
packages=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
# shellcheck source=../shared/checks.sh
source "$here/../shared/checks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/duedate-rebuild.XXXXXX")
trap 'rm -rf "$work"' EXIT
copy=$work/another/source-tree
mkdir -p "$copy"
# The files of the tree as they are now, committed or not; no build output.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -xf - -C "$copy"
else
    tar -C "$source_dir" --exclude=./build -cf - . | tar -xf - -C "$copy"
fi

# The builds whose packages are there: the .deb's and the .zip's. A release
# that only packs the .deb (the Windows program is built on one) has no .zip.
presets=()
for kind in deb:linux zip:windows; do
    packed=("$packages"/*."${kind%%:*}")
    [ ! -f "${packed[0]}" ] || presets+=("${kind#*:}")
done
[ ${#presets[@]} -gt 0 ] || { fail "no .deb and no .zip in $packages"; finish; exit 1; }

# The copy has no history: it takes the first build's time stamp, as a
# builder of a source tarball sets SOURCE_DATE_EPOCH.
cache=$source_dir/build/${presets[0]}/CMakeCache.txt
epoch=$(sed -n 's/^DUEDATE_SOURCE_DATE_EPOCH:INTERNAL=//p' "$cache")
[ -n "$epoch" ] || { fail "no time stamp in $cache"; finish; exit 1; }
export SOURCE_DATE_EPOCH=$epoch
# Another builder's umask, too.
echo "rebuilding ${presets[*]} in $copy with SOURCE_DATE_EPOCH=$epoch and umask 077"
for preset in "${presets[@]}"; do
    (umask 077 && cd "$copy" && cmake --preset "$preset" -DBUILD_TESTING=OFF >"$work/$preset.log" 2>&1 &&
        cmake --build --preset "$preset" >>"$work/$preset.log" 2>&1 &&
        packaging/pack.sh "build/$preset" build/packages >>"$work/$preset.log" 2>&1) ||
        { tail -n 20 "$work/$preset.log"; fail "the $preset build of the copy failed"; finish; exit 1; }
done

for package in "$packages"/*.deb "$packages"/*.zip; do
    [ -f "$package" ] || continue
    name=$(basename "$package")
    if [ ! -f "$copy/build/packages/$name" ]; then
        fail "the copy built no $name"
    elif difference=$("$here/compare_packages.sh" "$package" "$copy/build/packages/$name"); then
        ok "$name is the same, byte for byte ($(sha256sum <"$package" | cut -c1-16)…)"
    else
        fail "$name differs: $difference"
    fi
done

# Nothing of the machine in them: neither tree's path nor the host's name.
unpacked=$work/unpacked
mkdir -p "$unpacked"
for package in "$packages"/*.deb; do [ ! -f "$package" ] || dpkg-deb -x "$package" "$unpacked/deb"; done
for package in "$packages"/*.zip; do [ ! -f "$package" ] || unzip -q "$package" -d "$unpacked/zip"; done
for word in "$source_dir" "$copy" "$(hostname)"; do
    # A short host name would match by chance.
    [ ${#word} -lt 6 ] && continue
    if found=$(grep -rlaF -- "$word" "$unpacked"); then
        fail "\"$word\" is in ${found//$unpacked\//}"
    else
        ok "\"$word\" is in no packaged file"
    fi
done
finish
