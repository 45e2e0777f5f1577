#!/usr/bin/env bash
# Makes the short songs that the player tests and benchmarks play: a 440 Hz tone of
# 8.5 seconds, once as MP3 and once as WMA, in the folder given as $1.
set -euo pipefail
out=${1:?usage: make_test_songs.sh OUTPUT_FOLDER}
seconds=8.5
mkdir -p "$out"
encode() {  # encode CODEC FILE
  ffmpeg -hide_banner -loglevel error -nostdin -y -f lavfi -i "sine=frequency=440:duration=$seconds" \
    -ac 1 -ar 44100 -b:a 64k -c:a "$1" "$out/$2.tmp.${2##*.}"
  mv "$out/$2.tmp.${2##*.}" "$out/$2"
}
encode libmp3lame tone.mp3
encode wmav2 tone.wma
