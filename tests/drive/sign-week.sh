#!/usr/bin/env bash
# Eight days on one profile, the game closed and started again each morning: each of the first seven days the lobby's
# sign-in takes that day and moves the calendar on by one, the task window shows the day's tasks, and on the eighth
# day the sign-in shows every day taken and nothing left to take. The task window keeps the tab left open between
# openings. Screenshots land in the working folder.
set -uo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sign=UIMain/Group/DataPanel/LeftButtonBox/SignBtn
tasks=UIMain/Group/DataPanel/LeftButtonBox/MissionBtn
buttons=UISign/Window/Bg/Buttons
run() {
    local day=$1 script=$2 extra=("${@:3}")
    "$drive" --profile "$work/profile" --seed 1 --now "2027-03-0${day}T09:30:00" "${extra[@]}" "$script" \
        >"$work/out" 2>&1 ||
        { echo "day $day failed: $(grep -v '^{"' "$work/out" | tail -2 | cut -c1-300)"; exit 1; }
}

for day in 1 2 3 4 5 6 7; do
    cat >"$work/day.drive" <<DAY
until UIMain 20
dismiss
tap $sign
until UISign
wait 1
expect $buttons/BtnReceive shown
expect UISign/Window/Bg/TodayOver hidden
expect record CollectDay $day
shot sign-week-day$day.png
tap $buttons/BtnReceive
until UIItemShow
tap UIItemShow/Window/BtnClose
expect record CollectDay $((day + 1))
dismiss
tap $sign
until UISign
expect $buttons/LookAd shown
expect $buttons/BtnReceive hidden
tap UISign/Window/Bg/Title/BtnClose
dismiss
tap $tasks
until UITask
wait 1
shot sign-week-tasks$day.png
tap UITask/Window/Bg/TypeOps/MiddleBtn
expect UITask/Window/Bg/LimitTimeCount shown
expect UITask/Window/Bg/DailyReward hidden
shot sign-week-limited$day.png
tap UITask/Window/Bg/TypeOps/RightBtn
shot sign-week-goals$day.png
tap UITask/Window/Bg/Brow/closeBtn
tap $tasks
until UITask
expect UITask/Window/Bg/TypeOps/RightBtn/Image shown
tap UITask/Window/Bg/Brow/closeBtn
DAY
    extra=()
    ((day == 1)) && extra=(--record '{"curremtMaxRoleId": 14}')
    run "$day" "$work/day.drive" "${extra[@]}"
done

cat >"$work/last.drive" <<LAST
until UIMain 20
dismiss
tap $sign
until UISign
wait 1
expect UISign/Window/Bg/TodayOver shown
expect $buttons/BtnReceive hidden
expect $buttons/LookAd hidden
expect record CollectDay 8
shot sign-week-day8.png
tap UISign/Window/Bg/Title/BtnClose
open UISignATest
wait 1
expect UISignATest/Window/Bg/TodayOver shown
shot sign-week-trial.png
LAST
run 8 "$work/last.drive"
echo "a week of sign-in: seven days taken one a day, and nothing left on the eighth"
