#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the editor need,
# but only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-translations-l10n libgl1-mesa-dev
  libjemalloc-dev libmpv-dev libcurl4-openssl-dev libcpp-httplib-dev libfluidsynth-dev timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  libxcb1-dev
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  ffmpeg xvfb xauth xdotool x11-utils openbox imagemagick fonts-wqy-microhei
  dpkg-dev desktop-file-utils shared-mime-info
  gdb  # a desktop test prints the stacks of an editor whose window never came
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
