#!/usr/bin/env bash
# Runs a command on the source tree in a root of the other Debian release
# (Debian 13 on 12, Debian 12 on 13), so that one machine tests both. The
# root is made by mmdebstrap from the registry this machine's apt uses, with
# every package `make test` needs, and kept in $DUEDATE_ROOTS (by default
# /var/cache/duedate-calculator) for as long as that package set is used. Inside, the
# tree sits at its own path, with a build directory of the root's own over
# build/, so that the two releases' builds never meet; the Windows build of
# this machine is there too, as build/windows-from-RELEASE.
# Usage: other-release.sh COMMAND [ARGUMENTS...]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/..")
roots=${DUEDATE_ROOTS:-/var/cache/duedate-calculator}

# shellcheck source=/dev/null
this=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case "$this" in
    bookworm) other=trixie ;;
    trixie) other=bookworm ;;
    *)
        echo "other-release.sh: this is \"${this:-an unknown release}\"; only Debian 12 (bookworm) and 13 (trixie) have another to test in" >&2
        exit 1
        ;;
esac

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "other-release.sh: making and entering a root needs root or sudo" >&2
    exit 1
fi
for tool in mmdebstrap unshare; do
    command -v "$tool" >/dev/null || "$here/install-deps.sh" other-release
done

# The registry this machine's apt reads, for the other release's suites.
# shellcheck disable=SC2016 # apt's own fields, not the shell's
targets=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)')
archive=$(awk -v r="$this" '$2 == r { print $1; exit }' <<<"$targets")
security=$(awk -v r="$this-security" '$2 == r { print $1; exit }' <<<"$targets")
[ -n "$archive" ] || {
    echo "other-release.sh: apt has no source for $this, to take the registry from" >&2
    exit 1
}
sources=("deb $archive $other main" "deb $archive $other-updates main")
[ -z "$security" ] || sources+=("deb $security $other-security main")

# What the root holds: the packages the tests need, named as on every
# release, and where they came from. The root is named for them, so that a
# root made for another set, perhaps in use by another tree's run, is never
# touched; roots of the release unused for a week are removed.
mapfile -t packages < <("$here/install-deps.sh" --list test | sort)
wanted=$(printf '%s\n' "${sources[@]}" "${packages[@]}")
root=$roots/$other-$(sha256sum <<<"$wanted" | cut -c1-12)
if [ ! -f "$root/.made" ]; then
    echo "other-release.sh: making a $other root in $root (${#packages[@]} packages)"
    "${as_root[@]}" mkdir -p "$roots"
    "${as_root[@]}" find "$roots" -mindepth 1 -maxdepth 1 -name "$other-*" -mtime +7 -exec rm -rf {} +
    new=$("${as_root[@]}" mktemp -d "$root.new.XXXXXX")
    "${as_root[@]}" chmod 755 "$new"
    include=$(
        IFS=,
        echo "${packages[*]}"
    )
    # The package lists stay, for the tests that ask apt what it would install.
    "${as_root[@]}" mmdebstrap --quiet --variant=apt --architectures=amd64,i386 --include="$include" \
        --skip=cleanup/apt/lists \
        "$other" "$new" "${sources[@]}"
    echo "$wanted" | "${as_root[@]}" tee "$new/.made" >/dev/null
    # Another run may have made it meanwhile: then that one is kept.
    "${as_root[@]}" mv -T "$new" "$root" 2>/dev/null || "${as_root[@]}" rm -rf "$new"
fi

# The root's own build directory, one for each source tree; both marked as
# in use.
builds=$root-builds/$(echo "$source_dir" | sha256sum | cut -c1-16)
"${as_root[@]}" mkdir -p "$builds"
"${as_root[@]}" touch "$root" "$root-builds"
# This machine's Windows build, without its Wine prefixes: the root's Wine
# makes its own.
"${as_root[@]}" rm -rf "$builds/windows-from-$this"
if [ -f "$source_dir/build/windows/CMakeCache.txt" ]; then
    "${as_root[@]}" mkdir -p "$builds/windows-from-$this"
    tar -C "$source_dir/build/windows" --exclude='./wineprefix*' -cf - . |
        "${as_root[@]}" tar -xpf - -C "$builds/windows-from-$this"
fi

# A worktree's history lives in its main tree's .git, which is bound too.
git_dir=$(git -C "$source_dir" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
case "$git_dir" in "" | "$source_dir"/*) git_dir= ;; esac

# In a mount space of its own, so that nothing stays mounted after: the root
# bound onto itself, so that a command inside can make a process space with
# its own /proc as on a machine (Orca's sessions do); the system's
# directories; the tree at its own path.
# shellcheck disable=SC2016
"${as_root[@]}" unshare --mount --propagation private -- /bin/sh -eu -c '
    root=$1 source_dir=$2 builds=$3 git_dir=$4
    shift 4
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    # Only now: the tree may be under /tmp or /run, just mounted afresh.
    mkdir -p "$root$source_dir"
    mount --bind "$source_dir" "$root$source_dir"
    [ -z "$git_dir" ] || { mkdir -p "$root$git_dir" && mount --bind "$git_dir" "$root$git_dir"; }
    mkdir -p "$root$source_dir/build"
    mount --bind "$builds" "$root$source_dir/build"
    exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="*" \
        /bin/sh -c "cd \"\$0\" && exec \"\$@\"" "$source_dir" "$@"
' other-release "$root" "$source_dir" "$builds" "$git_dir" "$@"
