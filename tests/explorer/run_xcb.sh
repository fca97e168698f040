#!/bin/sh
# Runs the explorer under the X window system as a user's desktop has it:
# an X server of its own (Xvfb) on a free display between 50 and 99, the
# openbox window manager on it, and xdotool for the pointer of the drags
# from outside. Both are stopped afterwards; the exit code is the
# explorer's.
#
#   tests/explorer/run_xcb.sh build/asan/tests/explorer/explorer --seed 7 --steps 5000 --document ...
set -u
if [ $# -lt 1 ]; then
  echo "usage: run_xcb.sh EXPLORER [ARGUMENT...]" >&2
  exit 2
fi
explorer=$1
shift
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null 2>&1 || { echo "run_xcb: $tool is missing (see README.md)" >&2; exit 2; }
done

xvfb=
wm=
run=
stop() {
  [ -n "$run" ] && kill "$run" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap stop EXIT
trap 'exit 143' INT TERM

# A display no other X server holds. Another run may try the same one at
# the same moment: the server whose process id its lock file names owns
# it (the lock is made exclusively); the other one ends, and so a server
# that answers is taken only when it is this script's own.
owns() {
  [ "$(tr -d ' \n' 2>/dev/null < "/tmp/.X$1-lock")" = "$xvfb" ] && xprop -display ":$1" -root >/dev/null 2>&1
}
n=$(( 50 + $$ % 50 ))
start_server() {
  display=
  tries=0
  while [ $tries -lt 50 ]; do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb=$!
      i=0
      while [ $i -lt 100 ] && kill -0 "$xvfb" 2>/dev/null && ! owns "$n"; do
        sleep 0.1
        i=$((i + 1))
      done
      if kill -0 "$xvfb" 2>/dev/null && owns "$n"; then
        display=":$n"
        return 0
      fi
      stop_server
    fi
    n=$(( n >= 99 ? 50 : n + 1 ))
    tries=$((tries + 1))
  done
  return 1
}
stop_server() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  wm=
  xvfb=
}

# On a loaded machine openbox may take seconds to announce itself. Now
# and then it cannot open a display its server has just answered on: then
# what it said is printed and the next display tried.
wmlog=$(mktemp "${TMPDIR:-/tmp}/run_xcb_openbox.XXXXXX")
start_wm() {
  DISPLAY=$display openbox >"$wmlog" 2>&1 &
  wm=$!
  i=0
  while [ $i -lt 300 ] && kill -0 "$wm" 2>/dev/null \
    && ! xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    sleep 0.1
    i=$((i + 1))
  done
  kill -0 "$wm" 2>/dev/null && [ $i -lt 300 ]
}
attempt=0
while :; do
  if ! start_server; then
    echo "run_xcb: no free display for Xvfb" >&2
    rm -f "$wmlog"
    exit 2
  fi
  start_wm && break
  echo "run_xcb: openbox did not start on $display (its server $(kill -0 "$xvfb" 2>/dev/null && echo running || echo gone)): $(cat "$wmlog")" >&2
  stop_server
  attempt=$((attempt + 1))
  if [ $attempt -ge 5 ]; then
    echo "run_xcb: the window manager did not start in $attempt tries" >&2
    rm -f "$wmlog"
    exit 2
  fi
  n=$(( n >= 99 ? 50 : n + 1 ))
done
rm -f "$wmlog"

echo "run_xcb: display $display, openbox" >&2
# Waited for in the background, so that a signal to this script ends the
# run (whose process takes the program with it) and the servers at once.
DISPLAY=$display QT_QPA_PLATFORM=xcb "$explorer" "$@" &
run=$!
wait "$run"
status=$?
run=
exit "$status"
