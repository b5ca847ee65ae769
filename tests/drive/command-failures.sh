#!/usr/bin/env bash
# A command that cannot be done, or a check that does not hold, stops the driver with its script's line.
set -uo pipefail
drive=$1
failures=0

# fails SCRIPT-LINE WORDS-OF-THE-MESSAGE
fails() {
    local output code
    output=$(printf 'wait 0.5\n%s\nwait 1\n' "$1" | "$drive" --seed 3 2>&1 >/dev/null)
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

exit $((failures > 0))
