#!/usr/bin/env bash
# Installs what is missing, builds the editor and its tests, and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
cd build
# A test that fails is run once more on its own and must pass then: the desktop tests drive real
# X servers and editor processes, and a machine under load can miss a moment. What failed the
# first time stays in the log above the rerun.
ctest --output-on-failure -j "$(nproc)" --timeout 300 ||
  { echo "== rerunning the tests that failed"; ctest --rerun-failed --output-on-failure --timeout 300; }
