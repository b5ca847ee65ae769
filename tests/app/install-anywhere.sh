#!/usr/bin/env bash
# An installation runs from any folder: the game put into a fresh prefix finds its resources below it, a script
# plays there, and the desktop entry names the installed game and an icon that is installed too.
set -uo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    exit 1
fi
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere" || exit 1
game=$prefix/bin/gulpmaw

[[ $("$game" --version) == "Gulpmaw "* ]] || fail "the installed game does not say its version"

# The window is the first thing that needs a display, and it comes after every resource has been found: a start
# that ends at the missing display has found them all.
env SDL_VIDEODRIVER=x11 DISPLAY= "$game" --profile "$scratch/profile" 2>"$scratch/start.err"
grep -q "no display" "$scratch/start.err" || fail "the installed game did not start: $(cat "$scratch/start.err")"

# The driver is no part of an installation, but beside the installed game it looks for resources the same way.
cp "$build/gulpmaw-drive" "$prefix/bin/"
cat >"$scratch/lobby.drive" <<'SCRIPT'
until UIMain 10
tap UIMain/Group/SetPanel/SettingBtn
until UISettings
expect UISettings shown
shot lobby.png
SCRIPT
"$prefix/bin/gulpmaw-drive" --seed 1 --record '{}' "$scratch/lobby.drive" >"$scratch/drive.out" 2>&1 ||
    fail "a script did not play in the installation: $(cat "$scratch/drive.out")"
[[ -s lobby.png ]] || fail "the script's screenshot is missing"

entry=$prefix/share/applications/gulpmaw.desktop
if [[ -f $entry ]]; then
    grep -qx "Exec=$game" "$entry" || fail "the desktop entry does not start the installed game: $(grep Exec "$entry")"
    grep -qx "Icon=gulpmaw" "$entry" || fail "the desktop entry names no icon gulpmaw"
else
    fail "there is no desktop entry"
fi
# A PNG's width and height are the two numbers after its signature and header length.
icon=$prefix/share/icons/hicolor/256x256/apps/gulpmaw.png
size=$(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n')
[[ $size == 0000010000000100 ]] || fail "the icon is not a 256 x 256 PNG ($size)"

exit $((failures > 0))
