#!/usr/bin/env bash
# Compares two builds of a .deb or a .zip byte for byte and, when they
# differ, names the first thing inside that differs: an archive member, a
# file's metadata (time, owner, mode) or a file's contents.
# Usage: compare_packages.sh A B
set -euo pipefail
a=$(realpath "$1")
b=$(realpath "$2")
cmp -s "$a" "$b" && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the first line where two listings differ, and fails; or succeeds.
same_listing() {
    local what=$1 first
    first=$(diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") || true)
    [ -z "$first" ] && return 0
    echo "$what differs:"
    grep -m 1 '^<' <<<"$first" || true
    grep -m 1 '^>' <<<"$first" || true
    return 1
}

# Names the first file whose contents differ between two unpacked trees.
first_differing_file() {
    local file
    while IFS= read -r file; do
        if ! cmp -s "$1/$file" "$2/$file"; then
            echo "$3${file#./} differs in its contents, first at $(cmp "$1/$file" "$2/$file" 2>&1 | sed -n '1s/.* differ: //p')"
            return 1
        fi
    done < <(cd "$1" && find . -type f | sort)
    return 0
}

compare_tar() { # a tar member of a .deb, unpacked into $work/{a,b}/NAME
    local member=$1
    same_listing "$member: the file list or a file's metadata" \
        "$(tar -tvf "$work/a/$member" --full-time)" "$(tar -tvf "$work/b/$member" --full-time)" || return 1
    mkdir -p "$work/a/$member.d" "$work/b/$member.d"
    tar -xf "$work/a/$member" -C "$work/a/$member.d"
    tar -xf "$work/b/$member" -C "$work/b/$member.d"
    first_differing_file "$work/a/$member.d" "$work/b/$member.d" "$member: "
}

case "$a" in
*.deb)
    mkdir -p "$work/a" "$work/b"
    same_listing "the .deb's member list" "$(ar t "$a")" "$(ar t "$b")" || exit 1
    (cd "$work/a" && ar x "$a")
    (cd "$work/b" && ar x "$b")
    # The files themselves before the control files that sum them up.
    for member in $(ar t "$a" | sort -r); do
        cmp -s "$work/a/$member" "$work/b/$member" && continue
        case "$member" in
        *.tar*) compare_tar "$member" || exit 1 ;;
        *) echo "$member differs" && exit 1 ;;
        esac
    done
    same_listing "the .deb's member metadata" "$(ar tv "$a")" "$(ar tv "$b")" || exit 1
    ;;
*.zip)
    same_listing "the .zip's file list or a file's metadata" "$(zipinfo -l -T "$a" | sed 1d)" \
        "$(zipinfo -l -T "$b" | sed 1d)" || exit 1
    unzip -q "$a" -d "$work/a"
    unzip -q "$b" -d "$work/b"
    first_differing_file "$work/a" "$work/b" "" || exit 1
    ;;
esac
echo "$a and $b differ, but not in any file or metadata this script reads: compare them with cmp -l"
exit 1
