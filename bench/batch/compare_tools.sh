#!/usr/bin/env bash
# Times zvlrc's batch commands side by side with other LRC tools and with cat, all on the same
# benchmark lyric (100,000 GBK lines, 4.5 MB, made by make_bench_lyric), each output thrown
# away, and prints the median wall time of each and the ratios between them:
#   compare_tools.sh [BUILD_DIR]        (BUILD_DIR holds zvlrc and make_bench_lyric; default build)
# The npm package lrc-kit is installed into a temporary folder, never into the project, and run by
# a node script written there; ffmpeg and cat are called as they are. lrc-kit reads JavaScript
# strings, so it is given the same lyric converted to UTF-8; ffmpeg copies the subtitle bytes as
# they are and is given the GBK file itself. A tool that is missing is reported as such.
set -euo pipefail

build=${1:-build}
runs=5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$build/make_bench_lyric" >"$tmp/bench.lrc"
iconv -f GB18030 -t UTF-8 "$tmp/bench.lrc" >"$tmp/bench.utf8.lrc"

# The median wall time in milliseconds of `runs` runs of the command, after one run that warms the
# caches and shows that it works; "failed" when it does not. Timed with bash's own clock, so that
# no process started for the timing is counted.
median_ms() {
  "$@" >/dev/null 2>&1 || { echo failed; return; }
  local times=() start end
  for ((i = 0; i < runs; ++i)); do
    start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    end=$EPOCHREALTIME
    times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) * 1000 }')")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

lrckit_ms=unavailable
if command -v npm >/dev/null && command -v node >/dev/null &&
  npm install --silent --no-audit --no-fund --prefix "$tmp/lrc-kit" lrc-kit@1.2.1 >/dev/null 2>&1; then
  cat >"$tmp/lrc-kit/shift.js" <<'EOF'
// Parse, move every line 0.5 s later, print: what zvlrc shift 500 does.
const fs = require('fs');
const { Lrc } = require(process.argv[2]);
const lrc = Lrc.parse(fs.readFileSync(process.argv[3], 'utf8'));
lrc.offset(0.5);
process.stdout.write(lrc.toString());
EOF
  lrckit_ms=$(median_ms node "$tmp/lrc-kit/shift.js" "$tmp/lrc-kit/node_modules/lrc-kit" "$tmp/bench.utf8.lrc")
fi
ffmpeg_ms=unavailable
if command -v ffmpeg >/dev/null; then
  ffmpeg_ms=$(median_ms ffmpeg -nostdin -v error -itsoffset 0.5 -i "$tmp/bench.lrc" -c:s copy -f lrc -)
fi
shift_ms=$(median_ms "$build/zvlrc" shift 500 "$tmp/bench.lrc")
compressed_ms=$(median_ms "$build/zvlrc" sort compressed "$tmp/bench.lrc")
expanded_ms=$(median_ms "$build/zvlrc" sort expanded "$tmp/bench.lrc")
cat_ms=$(median_ms cat "$tmp/bench.lrc")

echo "Lyric: $(wc -l <"$tmp/bench.lrc") lines, $(wc -c <"$tmp/bench.lrc") bytes of GBK; median of $runs runs, output to /dev/null"
echo
printf '%-44s %-22s %12s\n' "Work" "Input" "Median (ms)"
printf '%-44s %-22s %12s\n' "zvlrc shift 500" "GBK" "$shift_ms"
printf '%-44s %-22s %12s\n' "zvlrc sort compressed" "GBK" "$compressed_ms"
printf '%-44s %-22s %12s\n' "zvlrc sort expanded" "GBK" "$expanded_ms"
printf '%-44s %-22s %12s\n' "lrc-kit 1.2.1 (node): parse, offset, print" "the same, in UTF-8" "$lrckit_ms"
printf '%-44s %-22s %12s\n' "ffmpeg -itsoffset 0.5 -c:s copy -f lrc" "GBK" "$ffmpeg_ms"
printf '%-44s %-22s %12s\n' "cat" "GBK" "$cat_ms"
echo

# "a / b", to one decimal, or "-" when either is not a number.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.1f", a / b; else printf "-" }'
}

printf '%-24s %22s %22s %22s\n' "zvlrc command" "lrc-kit / zvlrc" "ffmpeg / zvlrc" "zvlrc / cat"
printf '%-24s %22s %22s %22s\n' "(goal)" "(>= 10)" "(>= 5)" "(<= 10)"
for row in "shift 500:$shift_ms" "sort compressed:$compressed_ms" "sort expanded:$expanded_ms"; do
  ms=${row##*:}
  printf '%-24s %22s %22s %22s\n' "${row%%:*}" "$(ratio "$lrckit_ms" "$ms")" "$(ratio "$ffmpeg_ms" "$ms")" \
    "$(ratio "$ms" "$cat_ms")"
done
