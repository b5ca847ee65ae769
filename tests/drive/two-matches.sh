#!/usr/bin/env bash
# Two battles in a row on one profile, the first through a focus loss and a resize, the second closed in its middle:
# the second starts with every plate back on its fish at level 1, and closing it pays nothing and loses nothing.
set -uo pipefail
drive=$1
script=$(dirname "$0")/two-matches.drive
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
failures=0
problem() {
    echo "$1"
    failures=$((failures + 1))
}

output=$("$drive" --profile "$profile" --seed 2 --now 2027-03-01T10:00:00 --record '{}' "$script" 2>&1) ||
    { echo "$output" | tail -3 | cut -c1-300; exit 1; }

# The plate trees: at the first whistle, then at the second countdown.
first=$(awk '/^NamePlates /{n++} n==1' <<<"$output" | sed '/^{/,$d')
second=$(awk '/^NamePlates /{n++} n==2' <<<"$output")
plates() { grep -cE '^ +NamePlate(Enemy|User)' <<<"$1"; }
platesOff() { grep -E '^ +NamePlate(Enemy|User)' <<<"$1" | grep -c '(off)'; }
(($(platesOff "$first") > 0)) || problem "no rival died in the first match, so the second proves nothing"
(($(plates "$second") == 10)) || problem "the second match has $(plates "$second") plates, not 10"
(($(platesOff "$second") == 0)) || problem "$(platesOff "$second") plates of the second match are still hidden"
levels=$(grep -E '^ +Level ' <<<"$second" | grep -vc '"1"')
((levels == 0)) || problem "$levels plates of the second match show a level of the first"

# The record after the claim, and as the closed game left it.
claimed=$(grep '^{"id"' <<<"$output")
reopened=$(printf 'until UIMain 20\nprint record\n' | "$drive" --profile "$profile" --seed 2 --now 2027-03-01T10:10:00 2>&1 |
    grep '^{"id"')
field() { grep -o "\"$1\":[^,]*" <<<"$2"; }
[[ $(field playGameOverNumber "$claimed") == '"playGameOverNumber":1' ]] || problem "the first match was not settled once"
[[ $(field playGameOverNumber "$reopened") == '"playGameOverNumber":1' ]] ||
    problem "closing the second match settled it: $(field playGameOverNumber "$reopened")"
[[ $(field playGameNumber "$reopened") == '"playGameNumber":2' ]] || problem "the second match was not counted as begun"
[[ $(field money "$reopened") == "$(field money "$claimed")" ]] ||
    problem "the money moved from $(field money "$claimed") to $(field money "$reopened") though nothing was claimed"

exit $((failures > 0))
