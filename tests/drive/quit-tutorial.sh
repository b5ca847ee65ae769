#!/usr/bin/env bash
# Closing the game at a tutorial step never holds the player: the first hour is cut where a step has just come up, and
# the game started again on that profile either shows the step that is due, which lets the player on, or a lobby to
# play from. A first match cut short counts as played, so its steps give way to the lobby's first step.
set -uo pipefail
drive=$1
script=$(cd "$(dirname "$0")" && pwd)/first-hour.drive
drive=$(realpath "$drive")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The cut journey's screenshots land with the rest of its work, and go with it.
cd "$work" || exit 1
failures=0
B=UIMain/Group/ComposePanel/ComposeUnit

# The step on screen when the game closes | what the next start shows, and a way on from there. From step 11 the
# player has the fish that opens the sign-in, which the start offers before the offline income.
cases=(
    "1|until UIGuide/Pages/3 10\ntap UIGuide/ContinueBtn\nuntil UIGuide/Pages/4 2"
    "2|until UIGuide/Pages/3 10\ntap UIGuide/ContinueBtn\nuntil UIGuide/Pages/4 2"
    "4|until UIGuide/Pages/4 10\nwait 2\ntap $B/BottomPanel/BuyBtn\nuntil UIGuide/Pages/5 2"
    "5|until UIGuide/Pages/5 10\nwait 1.5\ndrag UIGuide/Pages/5/Tips $B/Compose/1/0\nexpect UIGuide hidden\nexpect $B/Compose/1/0/FishBase/Card/Level text \"2\""
    "8|until UIMain 10\nwait 3\nexpect UIMain shown\ntap UIMain/Group/ComposePanel/BottomPanel/ShopBtn\nuntil UIFishStore 2"
    "11|until UIMain 10\ndismiss\nexpect UIMain shown\ntap UIMain/Group/ComposePanel/BottomPanel/ShopBtn\nuntil UIFishStore 2\nwait 1\ntap UIFishStore/Window/Bg/Options/RightBtn\nwait 1\nuntil UIFishStore/Window/Bg/Contents/Talents/BuyTalent/FreeBtn 2"
)

for entry in "${cases[@]}"; do
    step=${entry%%|*}
    line=$(grep -n -m1 "^until UIGuide/Pages/$step " "$script" | cut -d: -f1)
    [[ -n $line ]] || { echo "the first hour never shows step $step"; exit 1; }
    rm -rf "$work/profile" && mkdir "$work/profile"
    head -n "$line" "$script" >"$work/cut.drive"
    "$drive" --profile "$work/profile" --seed 1 --now 2027-03-01T10:00:00 "$work/cut.drive" >"$work/out" 2>&1 || {
        echo "the first hour up to step $step failed: $(tail -1 "$work/out" | cut -c1-300)"
        failures=$((failures + 1))
        continue
    }
    printf '%b\n' "${entry#*|}" >"$work/again.drive"
    "$drive" --profile "$work/profile" --seed 1 --now 2027-03-01T11:00:00 "$work/again.drive" >"$work/out" 2>&1 || {
        echo "closed at step $step, the next start holds the player: $(tail -1 "$work/out" | cut -c1-300)"
        failures=$((failures + 1))
    }
done
exit $((failures > 0))
