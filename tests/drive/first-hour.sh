#!/usr/bin/env bash
# The first hour end to end on one profile: first-hour.drive from a new profile, then first-hour-return.drive two hours
# of the wall clock later. The board comes back as it was left, and the absence pays once: collecting adds the offer
# to the gold, and neither a second tap nor a third start pays it again.
set -uo pipefail
drive=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
records() { grep '^{"id"' "$1"; }
field() { grep -o "\"$1\":\(\[[^]]*\]\|[^,]*\)" <<<"$2"; }
# The record writes money as "digits#group", the group counting thousands.
amount() { sed -E 's/.*"([0-9.]+)#([0-9]+)".*/\1 \2/' <<<"$1" | awk '{ printf "%.0f", $1 * 1000 ^ $2 }'; }
run() {
    local now=$1 script=$2
    "$drive" --profile "$work/profile" --seed 1 --now "$now" "$script" >"$work/out" 2>&1 ||
        { echo "$(basename "$script") failed: $(grep -v '^{"' "$work/out" | tail -2 | cut -c1-300)"; exit 1; }
}

run 2027-03-01T10:00:00 "$here/first-hour.drive"
left=$(records "$work/out" | tail -1)
run 2027-03-01T12:10:00 "$here/first-hour-return.drive"
mapfile -t back < <(records "$work/out")
((${#back[@]} == 3)) || { echo "the return printed ${#back[@]} records"; exit 1; }
# The board: which fish sits in each nest (the nests' income timers move on, as they should).
board() { grep -o '"useFishId":[0-9]*' <<<"$(field uDNests "$1")" | tr '\n' ' '; }
[[ $(board "${back[0]}") == $(board "$left") && $(board "$left") == *'"useFishId":5 '* ]] ||
    { echo "the board changed while away: $(board "$left") became $(board "${back[0]}")"; exit 1; }
before=$(amount "$(field money "${back[1]}")")
after=$(amount "$(field money "${back[2]}")")
# Half an hour of the board's income, with no talent for a longer nap: fish 5 alone earns 85 gold every 3 s.
expected=$((1800 * 8500 / 3))
((after - before == expected)) || { echo "collecting paid $((after - before)), not $expected"; exit 1; }

# A third start a minute on: the absence is paid, so nothing is offered again.
printf 'until UIMain 20\nwait 2\nexpect UIMain/TopOverhead/HaveGold/RedPoint hidden\n' >"$work/again.drive"
run 2027-03-01T12:20:00 "$work/again.drive"
echo "first hour and return: board kept, offline income paid once"
