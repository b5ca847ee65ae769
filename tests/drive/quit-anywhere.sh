#!/usr/bin/env bash
# Closing the game at any moment of a battle neither fails nor pays twice: after each cut the profile opens again
# with the match settled at most once and no more money than the whole battle, claimed once, left.
set -uo pipefail
drive=$1
script=$(dirname "$0")/quit-anywhere.drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
field() { grep -o "\"$1\":[^,]*" <<<"$2"; }
# The record writes money as "digits#group", the group counting thousands.
amount() { sed -E 's/.*"([0-9.]+)#([0-9]+)".*/\1 \2/' <<<"$1" | awk '{ printf "%.0f", $1 * 1000 ^ $2 }'; }
reopen() {
    printf 'until UIMain 20\nprint record\n' | "$drive" --profile "$1" --seed 2 --now 2027-03-01T10:05:00 2>&1 |
        grep '^{"id"'
}
play() {
    rm -rf "$work/profile" && mkdir "$work/profile"
    "$drive" --profile "$work/profile" --seed 2 --now 2027-03-01T10:00:00 --record '{}' "$1" >"$work/out" 2>&1
}

play "$script" || { tail -3 "$work/out" | cut -c1-300; exit 1; }
start='"money":"30000.00#0"'
paid=$(field money "$(grep '^{"id"' "$work/out")")
[[ $paid != "$start" ]] || { echo "the whole battle paid nothing"; exit 1; }

while read -r line moment; do
    head -n "$line" "$script" >"$work/cut.drive"
    if ! play "$work/cut.drive"; then
        echo "closing $moment failed: $(tail -1 "$work/out" | cut -c1-300)"
        failures=$((failures + 1))
        continue
    fi
    record=$(reopen "$work/profile")
    money=$(field money "$record")
    over=$(field playGameOverNumber "$record")
    (($(amount "$money") >= $(amount "$start") && $(amount "$money") <= $(amount "$paid"))) || {
        echo "closing $moment left $money, outside $start to $paid"
        failures=$((failures + 1))
    }
    [[ $over == '"playGameOverNumber":0' || $over == '"playGameOverNumber":1' ]] || {
        echo "closing $moment left $over"
        failures=$((failures + 1))
    }
done < <(grep -n '^# quit: ' "$script" | sed 's/:# quit: / /')

exit $((failures > 0))
