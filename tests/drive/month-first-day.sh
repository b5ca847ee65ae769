#!/usr/bin/env bash
# The first day of scripts/month, played by taps, drags and autoplay: the lesson's match is won, fish 5 comes within
# the first 15 minutes of play, and the day brings new fish. The minutes are the game's, not the machine's.
set -uo pipefail
drive=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
report=$("$here/../../scripts/month" --days 1 --drive "$drive" --out "$out" 2>&1) ||
    { echo "the month script failed: $(tail -3 <<<"$report")"; exit 1; }
grep -q '^first match won: yes$' <<<"$report" || { echo "the first match was lost"; exit 1; }
minute=$(sed -n 's/^fish 5 at minute //p' <<<"$report")
[[ -n $minute ]] && awk -v m="$minute" 'BEGIN { exit !(m <= 15) }' ||
    { echo "fish 5 did not come within 15 minutes: $(grep '^fish 5' <<<"$report")"; exit 1; }
grep -Eq '^  1 .* fish 2-[0-9]+' <<<"$report" || { echo "the first day brought no new fish: $report"; exit 1; }
echo "first day: match won, fish 5 at minute $minute"
