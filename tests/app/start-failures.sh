#!/usr/bin/env bash
# A start that cannot work must end at once, non-zero, with one line on standard error that says why, and leave the
# player's files alone.
set -uo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# How the game is started: with X asked for and not there, unless a case says otherwise.
launch=(env SDL_VIDEODRIVER=x11 DISPLAY=)

# expect WORDS-IN-THE-LINE -- ARGUMENTS...
expect() {
    local wanted=$1
    shift 2
    local code
    "${launch[@]}" "$game" "$@" >"$scratch/out" 2>"$scratch/err"
    code=$?
    local lines
    lines=$(wc -l <"$scratch/err")
    if ((code == 0)) || ((lines != 1)) || ! grep -q -- "$wanted" "$scratch/err" || [[ -s $scratch/out ]]; then
        echo "gulpmaw $*: exit $code, $lines lines, wanted one saying \"$wanted\":"
        cat "$scratch/err" "$scratch/out"
        failures=$((failures + 1))
    fi
}

profile=$scratch/profile
touch "$scratch/file"
printf '{"unclosed": ' >"$scratch/broken.json"

expect "not expected" -- --profile "$profile" --bogus
expect "WIDTHxHEIGHT" -- --profile "$profile" --size 540
expect "WIDTHxHEIGHT" -- --profile "$profile" --size 0x0
expect "cannot read the configuration" -- --profile "$profile" --config "$scratch/none.json"
expect "not valid JSON" -- --profile "$profile" --config "$scratch/broken.json"
printf '{"saveKeys": {"BackupsData": "too short"}}' >"$scratch/shortkey.json"
printf '{"saveKeys": {"UserAdorn": ""}}' >"$scratch/nokey.json"
expect "save key must be 32" -- --profile "$profile" --config "$scratch/shortkey.json"
expect "has no \"saveKeys.UserAdorn\"" -- --profile "$profile" --config "$scratch/nokey.json"
if [[ -e $profile ]]; then
    echo "a start stopped by a save key touched the profile"
    failures=$((failures + 1))
fi
expect "cannot make the profile folder" -- --profile "$scratch/file/below"
expect "no display" -- --profile "$profile"
# Nor may the game's own choice of display driver add a line of a library's.
launch=(env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR)
expect "no display" -- --profile "$profile"
launch=(env SDL_VIDEODRIVER=x11 DISPLAY=)

# A copy of the game beside a resource folder that lacks one entry, or has a font that cannot be read, must refuse to
# start rather than run without letters or pictures.
# without ENTRY [FILE-TO-SPOIL]: a copy of the game whose resources lack ENTRY, or hold FILE-TO-SPOIL as junk
without() {
    local copy=$scratch/install
    rm -rf "$copy"
    mkdir -p "$copy/resources"
    cp "$real" "$copy/"
    local entry
    for entry in "$(dirname "$real")"/resources/*; do
        [[ $(basename "$entry") == "$1" ]] || ln -s "$entry" "$copy/resources/"
    done
    if [[ -n ${2:-} ]]; then
        mkdir -p "$copy/resources/$1"
        for entry in "$(dirname "$real")/resources/$1"/*; do ln -s "$entry" "$copy/resources/$1/"; done
        rm "$copy/resources/$1/$2"
        printf 'not a font' >"$copy/resources/$1/$2"
    fi
    echo "$copy/$(basename "$real")"
}
real=$(realpath "$game")
game=$(without Fonts)
expect "Fonts/Quicksand-Bold.ttf is missing" -- --profile "$profile"
game=$(without Pictures)
expect "Pictures/index.tsv is missing" -- --profile "$profile"
game=$(without Fonts NotoSansCJK-Bold.ttc)
expect "NotoSansCJK-Bold.ttc" -- --profile "$profile"
game=$real

# A second copy on the same profile is turned away before it opens anything.
mkdir -p "$profile"
exec 9>"$profile/lock"
flock -n 9
expect "in use by another copy" -- --profile "$profile"
exec 9>&-

# A damaged settings file is said to be set aside, and is, before anything else can go wrong.
printf 'not a database' >"$profile/settings.db"
SDL_VIDEODRIVER=x11 DISPLAY= "$game" --profile "$profile" 2>"$scratch/err"
if ! grep -q "damaged" "$scratch/err" || [[ $(cat "$profile/settings.db.damaged" 2>/dev/null) != "not a database" ]]; then
    echo "a damaged settings.db was not kept aside"
    failures=$((failures + 1))
fi

exit $((failures > 0))
