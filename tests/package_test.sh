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
source "$here/checks.sh"
id=net.yuchanqi.calculator

"$here/../packaging/pack.sh" "$build" "$out" >/dev/null || { fail "cpack"; exit 1; }
deb=$(ls "$out"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { fail "cpack made no .deb"; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = duedate-calculator ] && ok "Package" || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] && ok "Architecture" || fail "Architecture"
[ "$(field Section)" = utils ] && ok "Section" || fail "Section: $(field Section)"
[[ "$(field Version)" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] && ok "Version $(field Version)" || fail "Version"
[[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] && ok "Maintainer" || fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
ok "Depends: $depends"
[[ "$depends" == *"fonts-arphic-uming | fonts-noto-cjk | fonts-wqy-zenhei | fonts-wqy-microhei"* ]] &&
    ok "Depends on a Chinese font" || fail "Depends lacks the Chinese fonts: $depends"
[[ "$depends" == *qt6-translations-l10n* ]] && ok "Depends on Qt's Chinese texts" || fail "Depends lacks qt6-translations-l10n"
[[ "$(field Recommends)" == *qt6-wayland* ]] && ok "Recommends qt6-wayland" || fail "Recommends: $(field Recommends)"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/duedate-calculator ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/doc/duedate-calculator/LICENSE \
    ./usr/share/doc/duedate-calculator/copyright ./usr/share/doc/duedate-calculator/changelog.gz \
    ./usr/share/man/man1/duedate-calculator.1.gz ./usr/share/man/zh_CN/man1/duedate-calculator.1.gz; do
    grep -qx "$path" <<<"$contents" && ok "$path" || fail "missing $path"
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
    apt-get install --simulate -q "$deb" >"$out/apt.log" 2>&1 && ok "apt resolves its dependencies" ||
        { cat "$out/apt.log"; fail "apt cannot install it"; }
fi

finish
