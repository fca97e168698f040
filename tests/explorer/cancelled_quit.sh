#!/bin/sh
# A run whose quits were all cancelled ends after its steps, and its end
# line must say so, not name a quit it chose. Which seed cancels every quit
# it chooses follows the program's windows, so a few seeds are tried in
# turn until one does; each run's end line is checked against its log.
#
#   tests/explorer/cancelled_quit.sh EXPLORER DOCUMENT CHECK_RUN
set -u
explorer=$1 document=$2 check=$3
for seed in 19 3 9 14 15 23 24 2; do
  "$explorer" --seed "$seed" --steps 300 --quit-every 80 --document "$document" --log "q$seed.log" > "q$seed.out" 2>&1
  verdict=$("$check" "q$seed.out" "q$seed.log") || { echo "seed $seed: $verdict"; exit 1; }
  quits=$(grep -c '^# quit chosen after' "q$seed.log")
  case $verdict in
    finding:*) echo "seed $seed: explorer $verdict"; exit 1 ;;
    *"quit after the steps"*)
      if [ "$quits" -gt 0 ]; then
        echo "$verdict"
        echo "quits chosen: $quits"
        exit 0
      fi ;;
  esac
done
echo "no seed cancelled every quit it chose"
exit 1
