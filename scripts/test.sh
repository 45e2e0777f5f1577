#!/usr/bin/env bash
# Installs what is missing, builds the editor and its tests, and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 300
