#!/bin/sh
# Writes what zvlrc makes of each lyric (normalize, shift 500, both sorts) into a folder, one
# file per lyric and command, so two builds can be compared byte for byte:
#   capture_outputs.sh ZVLRC OUTDIR LYRIC...   then   diff -r OUTDIR_BEFORE OUTDIR_AFTER
set -eu
zvlrc=$1
out=$2
shift 2
mkdir -p "$out"
for lyric in "$@"; do
  name=$(echo "$lyric" | tr '/' '_')
  "$zvlrc" normalize "$lyric" > "$out/$name.normalize" 2>&1 || echo "exit $?" >> "$out/$name.normalize"
  "$zvlrc" shift 500 "$lyric" > "$out/$name.shift" 2>&1 || echo "exit $?" >> "$out/$name.shift"
  "$zvlrc" sort compressed "$lyric" > "$out/$name.compressed" 2>&1 || echo "exit $?" >> "$out/$name.compressed"
  "$zvlrc" sort expanded "$lyric" > "$out/$name.expanded" 2>&1 || echo "exit $?" >> "$out/$name.expanded"
done
