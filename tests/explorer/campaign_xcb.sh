#!/bin/bash
# A campaign of explorer runs under the X window system (run_xcb.sh), some
# at a time, each on its own display with its own scratch folder, log and
# reach report: seeds one after another, the documents of tests/data and a
# damaged one in turn, every third run at QT_SCALE_FACTOR 2. New runs start
# until the time is up or the runs' acting steps reach the total; the runs
# under way are finished. Then it sums the acting steps, the drags from
# outside (their drops taken, refused, lost, and the drags that never
# started), the slow steps and the chosen menu items that did not act (or
# that no command takes), lists each run's end line or finding and checks
# each end line against its log (check_run.sh).
#
#   tests/explorer/campaign_xcb.sh [-j RUNS] [-m MINUTES] [-t TOTAL] [-n STEPS] [-s FIRST_SEED] [-e EXPLORER] [-k] FOLDER
#
# -k: every run types through the X server too (--keys-through-x).
# Defaults: 6 runs at a time, 40 minutes, 60000 acting steps in all, 1000
# acting steps a run, seeds from 1000, build/asan/tests/explorer/explorer.
# FOLDER must not exist; FOLDER/summary.txt gets the sums. Exit code 0 when
# no run had a finding or a chosen item that did not act and every end line
# agreed with its log, 1 otherwise.
set -u
here=$(cd "$(dirname "$0")" && pwd)
jobs=6 minutes=40 total=60000 steps=1000 seed=1000 explorer=build/asan/tests/explorer/explorer keys=
while getopts j:m:t:n:s:e:k option; do
  case $option in
    j) jobs=$OPTARG ;; m) minutes=$OPTARG ;; t) total=$OPTARG ;; n) steps=$OPTARG ;;
    s) seed=$OPTARG ;; e) explorer=$OPTARG ;; k) keys=--keys-through-x ;; *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -ne 1 ] || [ -e "$1" ] || [ ! -x "$explorer" ]; then
  echo "usage: campaign_xcb.sh [-j RUNS] [-m MINUTES] [-t TOTAL] [-n STEPS] [-s FIRST_SEED] [-e EXPLORER] [-k] FOLDER" >&2
  echo "(FOLDER must not exist; the explorer must be built)" >&2
  exit 2
fi
folder=$(mkdir -p "$1" && cd "$1" && pwd)
explorer=$(cd "$(dirname "$explorer")" && pwd)/$(basename "$explorer")
mkdir -p "$folder/docs" "$folder/runs"
cp "$here"/../data/*.zorv "$folder/docs/"
sed 's/1999,12,31/1999,13,31/' "$here/../data/writer_full.zorv" > "$folder/docs/damaged.zorv"
docs=("$folder"/docs/*.zorv)
end=$(( $(date +%s) + minutes * 60 ))

# The acting steps of the runs that ended.
acted() {
  cat "$folder"/runs/*.out 2>/dev/null | sed -n 's/^explorer: seed [0-9]*, .*: \([0-9]*\) steps acted,.*/\1/p' \
    | awk '{ n += $1 } END { print n + 0 }'
}

run() { # seed
  local s=$1 scale=1
  [ $((s % 3)) -eq 0 ] && scale=2
  local doc=${docs[$((s % ${#docs[@]}))]}
  echo "seed $s: $(basename "$doc"), scale $scale" > "$folder/runs/s$s.what"
  QT_SCALE_FACTOR=$scale ASAN_OPTIONS=detect_leaks=0 nice -n 5 "$here/run_xcb.sh" "$explorer" --seed "$s" \
    --steps "$steps" $keys --document "$doc" --scratch "$folder/runs/s$s" --log "$folder/runs/s$s.log" \
    --report "$folder/runs/s$s.tsv" > "$folder/runs/s$s.out.part" 2>&1
  echo "exit $?" >> "$folder/runs/s$s.out.part"
  mv "$folder/runs/s$s.out.part" "$folder/runs/s$s.out"
}

next=$seed
while [ "$(date +%s)" -lt "$end" ] && [ "$(acted)" -lt "$total" ]; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n
  done
  [ "$(date +%s)" -lt "$end" ] && [ "$(acted)" -lt "$total" ] || break
  run "$next" &
  next=$((next + 1))
  sleep 2
done
wait

{
  bad=0
  for out in "$folder"/runs/s*.out; do
    base=${out%.out}
    check=$("$here/check_run.sh" "$out" "$base.log") || bad=1
    case $check in finding:*) bad=1 ;; esac
    echo "$(cat "$base.what"), $(tail -n 1 "$out"): $check"
  done
  echo
  echo "runs: $(ls "$folder"/runs/s*.out | wc -l)"
  echo "acting steps: $(acted)"
  cat "$folder"/runs/*.log | awk '
    /^# drop: .*: taken,/ { taken++ } /^# drop: .*: refused,/ { refused++ } /^# drop: .*: lost,/ { lost++ }
    /^# no drag: / { never++ }
    /^# drop: / && / px from the point aimed at/ { off++ } /^# slow step \(/ { slow++ }
    END { printf "drags from outside: %d; drops: %d taken, %d refused, %d lost; %d drags that never started; %d drops away from their point\nslow steps: %d\n",
          taken + refused + lost + never, taken, refused, lost, never, off, slow }'
  # An item chosen that did not act, or that no command takes, ends no run
  # but fails the campaign as it fails the explorer's ctests.
  idle=$(cat "$folder"/runs/s*.out | grep "^explorer: a chosen menu item did not act" | sort | uniq -c)
  echo "chosen menu items that did not act: $([ -z "$idle" ] && echo none || printf '\n%s' "$idle")"
  [ -z "$idle" ] || bad=1
  echo "runs with a finding, an item that did not act or an end line that disagrees with its log: $([ $bad -eq 0 ] && echo none || echo 'see above')"
  exit $bad
} | tee "$folder/summary.txt"
exit "${PIPESTATUS[0]}"
