#!/usr/bin/env bash
# Builds the Debian package and checks its control fields, its files and the
# hardening of the binary it ships; where apt can, it resolves the package's
# dependencies too.
# Usage: package_test.sh BUILD_DIR
set -u
build=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# shellcheck source=../shared/checks.sh
source "$here/../shared/checks.sh"
id=net.yuchanqi.calculator

"$here/../../packaging/pack.sh" "$build" "$out" >/dev/null || { fail "cpack"; exit 1; }
debs=("$out"/*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { fail "cpack made no .deb"; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

if [ "$(field Package)" = duedate-calculator ]; then
    ok "Package"
else
    fail "Package: $(field Package)"
fi
if [ "$(field Architecture)" = "$(dpkg --print-architecture)" ]; then
    ok "Architecture"
else
    fail "Architecture"
fi
if [ "$(field Section)" = utils ]; then
    ok "Section"
else
    fail "Section: $(field Section)"
fi
if [[ "$(field Version)" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    ok "Version $(field Version)"
else
    fail "Version"
fi
if [[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]]; then
    ok "Maintainer"
else
    fail "Maintainer: $(field Maintainer)"
fi
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
ok "Depends: $depends"
if [[ "$depends" == *"fonts-arphic-uming | fonts-noto-cjk | fonts-wqy-zenhei | fonts-wqy-microhei"* ]]; then
    ok "Depends on a Chinese font"
else
    fail "Depends lacks the Chinese fonts: $depends"
fi
if [[ "$depends" == *qt6-translations-l10n* ]]; then
    ok "Depends on Qt's Chinese texts"
else
    fail "Depends lacks qt6-translations-l10n"
fi
if [[ "$(field Recommends)" == *qt6-wayland* ]]; then
    ok "Recommends qt6-wayland"
else
    fail "Recommends: $(field Recommends)"
fi

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/duedate-calculator ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/doc/duedate-calculator/LICENSE \
    ./usr/share/doc/duedate-calculator/copyright ./usr/share/doc/duedate-calculator/changelog.gz \
    ./usr/share/man/man1/duedate-calculator.1.gz ./usr/share/man/zh_CN/man1/duedate-calculator.1.gz; do
    if grep -qx "$path" <<<"$contents"; then
        ok "$path"
    else
        fail "missing $path"
    fi
done
grep -q '^./usr/local' <<<"$contents" && fail "files under /usr/local"

if lintian --tag-display-limit 0 --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1; then
    ok "lintian: no errors or warnings"
else
    grep -E '^[EW]: ' "$out/lintian.log"
    fail "lintian"
fi

dpkg-deb -x "$deb" "$out/root"
"$here/elf_hardening_check.sh" "$out/root/usr/bin/duedate-calculator" --stripped || fail "packaged binary hardening"

if [ "$(id -u)" -eq 0 ]; then
    if apt-get install --simulate -q "$deb" >"$out/apt.log" 2>&1; then
        ok "apt resolves its dependencies"
    else
        cat "$out/apt.log"
        fail "apt cannot install it"
    fi
fi

finish
