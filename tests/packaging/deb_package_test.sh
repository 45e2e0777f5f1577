#!/usr/bin/env bash
# The Debian package: CPack builds it from the build tree; its control data and contents are what
# `apt-get install ./zvlrceditor_*.deb` needs on Debian 12.
# Usage: deb_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp" >"$tmp/cpack.log") || { cat "$tmp/cpack.log" >&2; fail "cpack"; }
debs=("$tmp"/zvlrceditor_*_*.deb)
[[ -f "${debs[0]}" ]] || fail "no zvlrceditor_VERSION_ARCH.deb made"
deb=${debs[0]}

dpkg-deb --info "$deb" >"$tmp/info"
grep -q '^ Package: zvlrceditor$' "$tmp/info" || fail "package name"
grep -q "^ Architecture: $(dpkg --print-architecture)$" "$tmp/info" || fail "architecture"
depends=$(sed -n 's/^ Depends: //p' "$tmp/info")
for needed in libqt6widgets6 libmpv2 libfluidsynth3 qt6-translations-l10n timgm6mb-soundfont; do
  [[ ",$depends," == *", $needed"* || ",$depends," == *",$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# Every dependency is a package of the distribution itself (one look-up: apt-cache is slow).
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | grep .)
# shellcheck disable=SC2086
apt-cache policy $names >"$tmp/policy"
for name in $names; do
  grep -A2 "^$name:" "$tmp/policy" | grep 'Candidate:' | grep -vq '(none)' && continue
  # Or a name that a package of the distribution provides, as libqt6core6 provides the version of
  # Qt's private interface that the editor's document filling is built against.
  apt-cache showpkg "$name" 2>/dev/null | sed '1,/^Reverse Provides:/d' | grep -q . || fail "$name is not a Debian package"
done

dpkg-deb --contents "$deb" | awk '{print $6}' >"$tmp/contents"
for path in ./usr/bin/ZvLrcEditor ./usr/bin/zvlrc ./usr/share/zvlrceditor/ding.wav \
            ./usr/share/zvlrceditor/res/Toolbar22.bmp ./usr/share/applications/zvlrceditor.desktop \
            ./usr/share/mime/packages/zvlrceditor.xml ./usr/share/icons/hicolor/16x16/apps/zvlrceditor.png \
            ./usr/share/icons/hicolor/128x128/apps/zvlrceditor.png; do
  grep -qx -- "$path" "$tmp/contents" || fail "$path is not in the package"
done
if grep -v '^\./usr/' "$tmp/contents" | grep -qv '^\./$'; then fail "files outside /usr"; fi
echo "package ok: $(basename "$deb")"
