#!/usr/bin/env bash
# The install tree: `cmake --install` into a temporary prefix lays the application out as a Linux
# application, the desktop entry and the MIME type are valid, and the installed editor, started
# offscreen with a lyric, finds its skin and keeps its configuration in the user's folder.
# Usage: install_tree_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
editor_pid=""
cleanup() {
  [[ -n "$editor_pid" ]] && kill "$editor_pid" 2>/dev/null && wait "$editor_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/ZvLrcEditor bin/zvlrc share/zvlrceditor/ding.wav share/zvlrceditor/res/Toolbar22.bmp \
            share/zvlrceditor/res/EqHorzSliderbtn.bmp share/applications/zvlrceditor.desktop \
            share/mime/packages/zvlrceditor.xml share/icons/hicolor/48x48/apps/zvlrceditor.png \
            share/icons/hicolor/256x256/apps/zvlrceditor.png; do
  [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done
[[ -x "$prefix/bin/ZvLrcEditor" && -x "$prefix/bin/zvlrc" ]] || fail "the programs are not executable"
"$prefix/bin/zvlrc" --version | grep -q '^zvlrc ' || fail "the installed zvlrc does not run"

desktop-file-validate "$prefix/share/applications/zvlrceditor.desktop" || fail "desktop-file-validate"
grep -qx 'Icon=zvlrceditor' "$prefix/share/applications/zvlrceditor.desktop" || fail "icon name"
update-mime-database "$prefix/share/mime"
grep -q '^50:application/x-lrc:\*\.lrc$' "$prefix/share/mime/globs2" || fail "*.lrc is not application/x-lrc"

# The installed copy runs as a user who may not write into it (root may write anywhere, so as
# root it runs as nobody): the skin comes from share/zvlrceditor, config.ini goes to the XDG folder.
run_as=()
if [[ $(id -u) -eq 0 ]]; then
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 755 "$tmp"
fi
mkdir -p "$tmp/user/xdg" "$tmp/user/runtime"
chmod 700 "$tmp/user/runtime"
lyric="$tmp/user/晚安.lrc"
printf '[ti:Night]\r\n[00:01.00]line\r\n' >"$lyric"
[[ $(id -u) -eq 0 ]] && chown -R nobody:nogroup "$tmp/user"

start_editor() {
  env -u ZV_APP_DIR HOME="$tmp/user" XDG_CONFIG_HOME="$tmp/user/xdg" XDG_RUNTIME_DIR="$tmp/user/runtime" \
    QT_QPA_PLATFORM=offscreen "${run_as[@]}" "$prefix/bin/ZvLrcEditor" "$lyric" 2>"$tmp/stderr.txt" &
  editor_pid=$!
}
# Waits (at most a minute; it takes a second) until the file exists and holds the text.
wait_for() {
  for _ in $(seq 600); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    kill -0 "$editor_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$tmp/stderr.txt" >&2
  fail "$1 never held '$2'"
}
stop_editor() {
  kill "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=""
}

start_editor
wait_for "$tmp/user/xdg/ZvLrcEditor/config.ini" "Lyric1=$lyric"  # the argument's lyric was opened
stop_editor
if grep -q "skin file" "$tmp/stderr.txt"; then cat "$tmp/stderr.txt" >&2; fail "the installed editor misses its skin"; fi
[[ ! -e "$prefix/bin/config.ini" && ! -e "$prefix/share/zvlrceditor/config.ini" ]] || fail "config.ini in the install tree"

# The same copy with its skin folder gone says so: the check above would have seen it.
mv "$prefix/share/zvlrceditor/res" "$tmp/res-away"
start_editor
wait_for "$tmp/stderr.txt" "skin file"
stop_editor
echo "install tree ok"
