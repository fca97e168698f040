#!/bin/sh
# Checks that an explorer run's end line agrees with its log: the futile,
# menus-only and slow steps, the drops, the drags that never started and the
# typings through the X server it counts are the log's lines of them, and it
# names the quit the log shows: "chosen after N steps" only when the last
# quit the log notes is the one chosen after N steps (by the explorer, or by
# a step that took a quit's own path unawares), "after the steps" only when
# it is the one at the end of the steps, and either only when the log notes
# the quit carried out. A quit nobody chose is a finding, never an end line
# that agrees. A run stopped by a finding has no end line: its log's verdict
# is printed instead.
#
#   tests/explorer/check_run.sh OUTPUT LOG
#
# OUTPUT is what the run printed. Prints "agrees: END LINE" or what
# disagrees; exit code 0 when it agrees (or the run had a finding), 1 when
# not or when the run left no log, 2 for a missing output.
set -u
if [ $# -ne 2 ] || [ ! -r "$1" ]; then
  echo "usage: check_run.sh OUTPUT LOG" >&2
  exit 2
fi
out=$1
log=$2
if [ ! -r "$log" ]; then
  echo "no log, the run did not start: $(grep -v '^exit ' "$out" | tail -n 1)"
  exit 1
fi
line=$(sed -n 's/^explorer: \(seed [0-9]*, .*, status [0-9]*\), no finding$/\1/p' "$out" | tail -n 1)
if [ -z "$line" ]; then
  echo "finding: $(sed -n 's/^# verdict: //p' "$log" | tail -n 1)"
  exit 0
fi

# A figure of the end line: the number before its words.
figure() {
  printf '%s\n' "$line" | sed -n "s/.* \([0-9][0-9]*\) $1.*/\1/p"
}
notes() {
  grep -c "^# $1" "$log"
}
bad=
compare() { # what, the end line's, the log's
  [ "$2" = "$3" ] || bad="$bad; $1: end line $2, log $3"
}
compare futile "$(figure 'futile,')" "$(notes 'futile$')"
compare "menus only" "$(figure 'menus only,')" "$(notes 'menus only$')"
compare slow "$(figure 'slow')" "$(notes 'slow step (')"
if printf '%s\n' "$line" | grep -q 'drops from outside'; then
  compare drops "$(figure 'drops from outside')" "$(notes 'drop: ')"
  compare taken "$(printf '%s\n' "$line" | sed -n 's/.*(\([0-9]*\) taken).*/\1/p')" "$(notes 'drop: .*: taken,')"
  compare "drags that never started" "$(figure 'drags that never started')" "$(notes 'no drag: ')"
fi
if printf '%s\n' "$line" | grep -q 'typings through X'; then
  compare "typings through X" "$(figure 'typings through X')" \
    "$(grep -cE '^[0-9]+ \[[0-9]+\] (type through X into|click through X on .* and type at once)' "$log")"
  compare "typed where aimed" "$(printf '%s\n' "$line" | sed -n 's/.*(\([0-9]*\) where aimed).*/\1/p')" \
    "$(notes 'typed through X: landed where aimed')"
fi

lastQuit=$(grep -E '^# quit (chosen after [0-9]+ steps|at the end of the steps)$' "$log" | tail -n 1)
shown="${lastQuit#\# quit }, not carried out"
grep -q "^# the program's quit carried out: " "$log" && shown="${lastQuit#\# quit }, carried out"
case $line in
  *"ended through the program's quit, chosen after "*)
    n=$(printf '%s\n' "$line" | sed -n 's/.*chosen after \([0-9]*\) steps.*/\1/p')
    compare quit "chosen after $n steps, carried out" "$shown" ;;
  *"ended through the program's quit after the steps"*)
    compare quit "at the end of the steps, carried out" "$shown" ;;
  *"through a quit nobody chose"*)
    bad="$bad; a quit nobody chose" ;;
  *)
    compare quit "not carried out" "${shown#*, }" ;;
esac
if [ -n "$bad" ]; then
  echo "disagrees: $line${bad}"
  exit 1
fi
echo "agrees: $line"
