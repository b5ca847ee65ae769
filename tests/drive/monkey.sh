#!/usr/bin/env bash
# A short restless player on a new profile (the first match and its lesson), a returning and an advanced record, each
# over two starts on one profile: the second start is the next day in another time zone and crosses midnight in play.
# None may fault, and the lobby must come back and be reachable at the end of each. The long form of this is
# scripts/soak.
set -uo pipefail
drive=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
moves=250

printf 'monkey %d\ndismiss\n' "$moves" >"$scratch/first.drive"
printf 'until UIMain 60\nmonkey %d\ndismiss\n' "$moves" >"$scratch/again.drive"
advanced='{"money":"987650000000.000000#0","diamonds":4820,"curremtMaxRoleId":20,"currentRoleId":20,"segmentExp":12000}'

# seed record zone-of-the-second-start; "new" starts with no record at all, as a fresh install does
while read -r seed record zone; do
    profile=$scratch/profile-$seed
    given=(--record "$record")
    [[ $record == new ]] && given=()
    if ! TZ=Europe/Berlin "$drive" --seed "$seed" --profile "$profile" --now 2027-03-01T23:56:00 "${given[@]}" \
        "$scratch/first.drive" >"$scratch/out" 2>&1 ||
        ! TZ=$zone "$drive" --seed "$((seed + 1))" --profile "$profile" --now 2027-03-02T23:57:00 \
            "$scratch/again.drive" >>"$scratch/out" 2>&1; then
        echo "seed $seed on $record:"
        tail -n 3 "$scratch/out" | cut -c1-300
        failures=$((failures + 1))
    fi
done <<LIST
11 {} Asia/Tokyo
12 $advanced America/Los_Angeles
13 {} Pacific/Kiritimati
1000 new Asia/Tokyo
15 new America/Los_Angeles
LIST

exit $((failures > 0))
