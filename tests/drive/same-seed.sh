#!/usr/bin/env bash
# The same seed, start time and script give the same game: a battle played twice, each on a new profile, leaves the
# very same player record, wall-clock fields included (they follow the given start time and the virtual clock).
set -uo pipefail
drive=$1
script=$(dirname "$0")/same-seed.drive

play() {
    "$drive" --seed 4 --now 2027-03-01T10:00:00 --record '{}' "$script" 2>&1 | grep '^{"id"'
}
first=$(play)
second=$(play)
if [[ $first != *'"playGameOverNumber":1,'* ]]; then
    echo "the battle was not played to its settlement: ${first:0:300}"
    exit 1
fi
if [[ $first != "$second" ]]; then
    echo "the two records differ:"
    diff <(tr ',' '\n' <<<"$first") <(tr ',' '\n' <<<"$second") | head -20
    exit 1
fi
