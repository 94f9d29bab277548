#!/usr/bin/env bash
# clang-format and clang-tidy over the project's own sources, for both
# builds, shellcheck over its shell scripts and flake8 over its Python;
# exits non-zero on any finding.
# Usage: lint.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
set -euo pipefail
linux_build=$1
windows_build=$2
cd "$(dirname "$0")/.."
status=0

mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
if clang-format --dry-run --Werror "${sources[@]}"; then
    echo "clang-format: ${#sources[@]} files formatted"
else
    echo "clang-format: files above need formatting (clang-format -i FILE)"
    status=1
fi

own_sources="^$PWD/(duedate|ui|app|tests)/"
echo "clang-tidy: Linux build"
run-clang-tidy -quiet -p "$linux_build" "$own_sources" >"$linux_build/clang-tidy.log" 2>&1 || {
    grep -E '(warning|error):' "$linux_build/clang-tidy.log" | sort -u
    status=1
}

# clang reads the cross-compiler's command lines; it needs the target, and
# the C++ headers of MinGW's GCC, which it does not find by itself.
echo "clang-tidy: Windows build"
compiler=$(grep -o '"command": "[^ ]*g++[^ ]*' "$windows_build/compile_commands.json" | head -n 1 | cut -d'"' -f4)
extra=(-extra-arg=--target=i686-w64-mingw32)
while read -r dir; do
    extra+=("-extra-arg-before=-isystem$dir")
done < <(echo | "$compiler" -x c++ -std=c++20 -E -v - 2>&1 |
    sed -n '/#include <...> search starts here/,/End of search list/{/^ /s/^ //p}')
run-clang-tidy -quiet -p "$windows_build" "${extra[@]}" "$own_sources" >"$windows_build/clang-tidy.log" 2>&1 || {
    grep -E '(warning|error):' "$windows_build/clang-tidy.log" | sort -u
    status=1
}

# The shell scripts and the Python, with .shellcheckrc and .flake8.
mapfile -t scripts < <(git ls-files '*.sh')
if shellcheck -x "${scripts[@]}"; then
    echo "shellcheck: ${#scripts[@]} scripts clean"
else
    status=1
fi
mapfile -t python < <(git ls-files '*.py')
if flake8 "${python[@]}"; then
    echo "flake8: ${#python[@]} files clean"
else
    status=1
fi

[ "$status" -eq 0 ] && echo "lint: clean"
exit "$status"
