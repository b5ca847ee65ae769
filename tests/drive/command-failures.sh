#!/usr/bin/env bash
# A command that cannot be done, or a check that does not hold, stops the driver with its script's line.
set -uo pipefail
drive=$1
failures=0

# fails SCRIPT-LINE WORDS-OF-THE-MESSAGE
fails() {
    local output code
    output=$(printf 'wait 0.5\n%s\nwait 1\n' "$1" | "$drive" --seed 3 --scene Sample 2>&1 >/dev/null)
    code=$?
    if ((code == 0)) || [[ $output != *"<stdin>:2: $1: "*"$2"* ]]; then
        echo "\"$1\" gave exit $code and: $output"
        failures=$((failures + 1))
    fi
}

fails 'bogus 1' 'no command'
fails 'wait soon' 'no number of seconds'
fails 'tap UISample/Window/Nothing' 'no node'
fails 'tap UIReopen/OpenBtn' 'is hidden'
fails 'tap UISample/Window/Greetings/Viewport/Content/Row6/GoBtn' 'would take the touch'
fails 'release' 'no finger is down'
fails 'expect UISample hidden' 'UISample is shown'
fails 'expect UISample/Window/Title/Text text "The Sea"' 'says "The Reef"'
fails 'until UIToast 0.5' 'not shown within'
fails 'until UISample 61' 'at most'
fails 'focus sideways' 'on or off'
fails 'size huge' 'WIDTHxHEIGHT'
fails 'autoplay carefully' 'fair or'
fails 'expect UISample fill below 1' 'no picture that fills'
fails 'expect UISample/Window fill sideways 1' 'fill below|above'
fails 'autoplay 500' 'plays 0 to 240 s'
fails 'print record' 'not loaded yet'
fails 'expect record diamonds' 'expect record FIELD JSON'
fails 'open UINoSuchWindow' 'no window class "UINoSuchWindow"'
fails 'dismiss' 'the lobby did not come'

# failsInLobby SETUP-LINE SCRIPT-LINE WORDS-OF-THE-MESSAGE: the same, in a returning player's lobby.
failsInLobby() {
    local output code
    output=$(printf 'until UIMain 30\n%s\n%s\n' "$1" "$2" | "$drive" --seed 3 --record '{}' 2>&1 >/dev/null)
    code=$?
    if ((code == 0)) || [[ $output != *"<stdin>:3: $2: "*"$3"* ]]; then
        echo "\"$2\" after \"$1\" gave exit $code and: $output"
        failures=$((failures + 1))
    fi
}

failsInLobby 'open UIrenzhen' 'dismiss' 'UIrenzhen shows no way out'

# refused OPTION VALUE WORDS-OF-THE-MESSAGE: a start the driver must refuse, in one line, storing nothing.
refused() {
    local profile output code
    profile=$(mktemp -d)
    output=$("$drive" --profile "$profile" "$1" "$2" </dev/null 2>&1)
    code=$?
    if ((code == 0)) || [[ $output != *"$3"* ]] || (($(wc -l <<<"$output") != 1)) ||
        [[ -n $(sqlite3 "$profile/settings.db" "select key from settings where key = 'UserData'" 2>/dev/null) ]]; then
        echo "$1 $2 gave exit $code and: $output"
        failures=$((failures + 1))
    fi
    rm -rf "$profile"
}

refused --record '{"diamonds": "many"}' 'must be a whole number'
refused --record '{"nosuch": 1}' 'no "nosuch"'
refused --record '[1, 2]' 'must be a JSON object'
refused --language Klingon 'such as German'

exit $((failures > 0))
