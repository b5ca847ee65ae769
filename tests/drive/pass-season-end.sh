#!/usr/bin/env bash
# A pass season ending while the player is away, on one profile: pass-season-end.drive in the season's last days
# buys three levels and claims nothing, then pass-season-end-return.drive, after the season's end, finds the next
# season from level 1, and the rewards left behind paid out on the way in: more diamonds than were left.
set -uo pipefail
drive=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
diamonds() { grep '^{"id"' "$1" | tail -1 | grep -o '"diamonds":[0-9]*' | cut -d: -f2; }
run() {
    local now=$1 script=$2
    shift 2
    "$drive" --profile "$work/profile" --seed 1 --now "$now" "$@" "$script" >"$work/out" 2>&1 ||
        { echo "$(basename "$script") failed: $(grep -v '^{"' "$work/out" | tail -2 | cut -c1-300)"; exit 1; }
}

# The season ends on the 10th at midnight.
run 2027-03-01T10:00:00 "$here/pass-season-end.drive" \
    --record '{"diamonds": 1000, "curremtMaxRoleId": 14, "isOpenPassCheckGuide": true, "passCheckOverTime": 1773100800}'
left=$(diamonds "$work/out")
run 2027-03-12T10:00:00 "$here/pass-season-end-return.drive"
back=$(diamonds "$work/out")
[[ -n $left && -n $back ]] || { echo "no record printed"; exit 1; }
((back > left)) || { echo "the season's leftovers paid nothing: $left diamonds became $back"; exit 1; }
