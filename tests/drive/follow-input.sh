#!/usr/bin/env bash
# A script on standard input runs a line as soon as it comes, so a program can read what the driver printed and
# decide its next line by it: here the gems the lobby shows become the next check. Were the input read to its end
# first, the answer would never come while the input stays open.
set -uo pipefail
drive=$1
coproc game { "$drive" --seed 3 --record '{"diamonds": 77}' 2>&1; }
printf 'until UIMain 30\nprint text UIMain/TopOverhead/GemGold\n' >&"${game[1]}"
# A guard against a driver that waits for the end of its input, not a measure of speed.
read -r -t 120 gems <&"${game[0]}" || { echo "no answer while the input was open"; exit 1; }
[[ $gems == 77 ]] || { echo "the lobby showed \"$gems\" gems"; exit 1; }
printf 'expect record diamonds %s\nprint text UIMain/TopOverhead/GemGold\n' "$gems" >&"${game[1]}"
read -r -t 120 again <&"${game[0]}" || { echo "the second answer did not come"; exit 1; }
input=${game[1]}
exec {input}>&-
wait "$game_PID" || { echo "the driver failed: $again"; exit 1; }
echo "standard input followed line by line"
