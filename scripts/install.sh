#!/usr/bin/env bash
# Installs what is missing, builds the editor, makes its Debian package and installs that
# package, so the editor appears in the desktop menu. Uses sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-package -DZV_TESTS=OFF -DZV_BENCH=OFF
rm -f build-package/zvlrceditor_*.deb
(cd build-package && cpack -G DEB >/dev/null)
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall "$PWD"/build-package/zvlrceditor_*.deb
