#!/usr/bin/env bash
# Times zvlrc's batch commands side by side with other LRC tools and with cat, all on the same
# benchmark lyric (100,000 GBK lines, 4.5 MB, made by make_bench_lyric), each output thrown
# away, and prints the median times of each and the ratios between them:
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

# Node.js and npm are taken as the machine has them (setup does not install them: Debian's npm
# cannot go beside a Node.js from another source); without them the lrc-kit row says "unavailable".
if command -v npm >/dev/null && command -v node >/dev/null; then
  npm install --silent --no-audit --no-fund --prefix "$tmp/lrc-kit" lrc-kit@1.2.1 >/dev/null 2>&1 || true
  cat >"$tmp/lrc-kit/shift.js" <<'EOF'
// Parse, move every line 0.5 s later, print: what zvlrc shift 500 does.
const fs = require('fs');
const { Lrc } = require(process.argv[2]);
const lrc = Lrc.parse(fs.readFileSync(process.argv[3], 'utf8'));
lrc.offset(0.5);
process.stdout.write(lrc.toString());
EOF
fi

# The tools, by name, each run on the lyric.
run_tool() {
  case $1 in
    shift) "$build/zvlrc" shift 500 "$tmp/bench.lrc" ;;
    compressed) "$build/zvlrc" sort compressed "$tmp/bench.lrc" ;;
    expanded) "$build/zvlrc" sort expanded "$tmp/bench.lrc" ;;
    lrckit) node "$tmp/lrc-kit/shift.js" "$tmp/lrc-kit/node_modules/lrc-kit" "$tmp/bench.utf8.lrc" ;;
    ffmpeg) ffmpeg -nostdin -v error -itsoffset 0.5 -i "$tmp/bench.lrc" -c:s copy -f lrc - ;;
    cat) cat "$tmp/bench.lrc" ;;
  esac
}

# A tool that is missing or fails its first run (which also warms the caches) is left out.
names=(shift compressed expanded lrckit ffmpeg cat)
tools=()
for tool in "${names[@]}"; do
  if run_tool "$tool" >/dev/null 2>&1; then tools+=("$tool"); fi
done

# The milliseconds of processor time that the finished children of this shell have used so far,
# into `childrenCpuMs`. Not called in a subshell: there the shell's children would be none.
children_cpu_ms() {
  times >"$tmp/times"
  childrenCpuMs=$(awk 'NR == 2 { split($1, u, "m"); split($2, s, "m");
                                 printf "%.1f", (u[1] * 60 + u[2] + s[1] * 60 + s[2]) * 1000 }' "$tmp/times")
}

# The runs go round the tools in turn, so that a change in the machine's load over the minutes
# weighs on every tool alike. Wall time by bash's own clock, so that no process started for the
# timing is counted; processor time (user and system) of the tool's processes besides.
declare -A wall cpu
for ((round = 0; round < runs; ++round)); do
  for tool in "${tools[@]}"; do
    children_cpu_ms
    cpuStart=$childrenCpuMs
    start=$EPOCHREALTIME
    run_tool "$tool" >/dev/null 2>&1
    end=$EPOCHREALTIME
    children_cpu_ms
    cpuEnd=$childrenCpuMs
    wall[$tool]+="$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) * 1000 }') "
    cpu[$tool]+="$(awk -v s="$cpuStart" -v e="$cpuEnd" 'BEGIN { printf "%.1f", e - s }') "
  done
done

# The median of the numbers in $1, or "unavailable" when there are none.
median() {
  if [[ -z "$1" ]]; then
    echo unavailable
    return
  fi
  printf '%s\n' $1 | sort -n | sed -n "$(((runs + 1) / 2))p"
}

declare -A wallMs cpuMs
for tool in "${names[@]}"; do
  wallMs[$tool]=$(median "${wall[$tool]:-}")
  cpuMs[$tool]=$(median "${cpu[$tool]:-}")
done

echo "Lyric: $(wc -l <"$tmp/bench.lrc") lines, $(wc -c <"$tmp/bench.lrc") bytes of GBK; median of $runs runs taken in"
echo "turns, output to /dev/null; processor time is user + system of the tool's processes"
echo
row() { printf '%-44s %-20s %14s %14s\n' "$@"; }
row "Work" "Input" "Wall (ms)" "CPU (ms)"
row "zvlrc shift 500" "GBK" "${wallMs[shift]}" "${cpuMs[shift]}"
row "zvlrc sort compressed" "GBK" "${wallMs[compressed]}" "${cpuMs[compressed]}"
row "zvlrc sort expanded" "GBK" "${wallMs[expanded]}" "${cpuMs[expanded]}"
row "lrc-kit 1.2.1 (node): parse, offset, print" "the same, in UTF-8" "${wallMs[lrckit]}" "${cpuMs[lrckit]}"
row "ffmpeg -itsoffset 0.5 -c:s copy -f lrc" "GBK" "${wallMs[ffmpeg]}" "${cpuMs[ffmpeg]}"
row "cat" "GBK" "${wallMs[cat]}" "${cpuMs[cat]}"
echo

# "a / b", to one decimal, or "-" when either is not a number.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.1f", a / b; else printf "-" }'
}

echo "Ratios of the wall-time medians:"
printf '%-24s %18s %18s %18s\n' "zvlrc command" "lrc-kit / zvlrc" "ffmpeg / zvlrc" "zvlrc / cat"
printf '%-24s %18s %18s %18s\n' "(goal)" "(>= 10)" "(>= 5)" "(<= 10)"
for command in "shift:shift 500" "compressed:sort compressed" "expanded:sort expanded"; do
  tool=${command%%:*}
  printf '%-24s %18s %18s %18s\n' "${command#*:}" "$(ratio "${wallMs[lrckit]}" "${wallMs[$tool]}")" \
    "$(ratio "${wallMs[ffmpeg]}" "${wallMs[$tool]}")" "$(ratio "${wallMs[$tool]}" "${wallMs[cat]}")"
done
