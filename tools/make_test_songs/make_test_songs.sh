#!/usr/bin/env bash
# Makes the songs that the player and waveform tests and the benchmarks play, in the folder
# given as $1: a 440 Hz tone of 8.5 seconds as MP3 and as WMA; "gaps.mp3", 10 seconds of stereo
# tone silent from 2 s to 4 s and from 7 s to 8 s; and "five_minutes.mp3", a tone rising and
# falling in loudness for 5 minutes.
set -euo pipefail
out=${1:?usage: make_test_songs.sh OUTPUT_FOLDER}
seconds=8.5
mkdir -p "$out"
encode() {  # encode SOURCE CHANNELS CODEC FILE
  ffmpeg -hide_banner -loglevel error -nostdin -y -f lavfi -i "$1" \
    -ac "$2" -ar 44100 -b:a 64k -c:a "$3" "$out/$4.tmp.${4##*.}"
  mv "$out/$4.tmp.${4##*.}" "$out/$4"
}
encode "sine=frequency=440:duration=$seconds" 1 libmp3lame tone.mp3
encode "sine=frequency=440:duration=$seconds" 1 wmav2 tone.wma
encode "aevalsrc=if(between(t\,2\,4)+between(t\,7\,8)\,0\,0.8*sin(2*PI*440*t)):s=44100:d=10" 2 libmp3lame gaps.mp3
encode "aevalsrc=(0.5+0.4*sin(2*PI*t/7))*sin(2*PI*330*t):s=44100:d=300" 2 libmp3lame five_minutes.mp3
