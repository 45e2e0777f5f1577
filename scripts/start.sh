#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it (arguments go to the editor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/ZvLrcEditor "$@"
