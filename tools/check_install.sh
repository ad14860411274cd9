#!/usr/bin/env bash
# Installs a built game into a scratch prefix and checks what a desktop finds there: the
# programs, the assets, a desktop entry that desktop-file-validate (desktop-file-utils)
# accepts, and that the entry's program plays in the README's game folder, whatever folder it
# is started from.
#   bash tools/check_install.sh [build folder]    (default: build/ beside tools/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"

fail() { echo "check_install: $*" >&2; exit 1; }
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate (package desktop-file-utils) is not installed"

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in games/trevalon games/trevalon-season; do
    [ -x "$prefix/$f" ] || fail "$f is not installed as a program"
done
for f in mhname.txt fhname.txt bhname.txt tname.txt sname.txt driver.txt hub_background.png notice.png; do
    [ -s "$prefix/share/games/trevalon/$f" ] || fail "share/games/trevalon/$f is missing"
done
icon="$prefix/share/icons/hicolor/256x256/apps/trevalon.png"
[ -s "$icon" ] || fail "the icon is missing"
entry="$prefix/share/applications/trevalon.desktop"
[ -s "$entry" ] || fail "the desktop entry is missing"
desktop-file-validate "$entry"
exec_line="$(grep '^Exec=' "$entry")"
[ "$exec_line" = "Exec=$prefix/games/trevalon" ] || fail "the entry starts '$exec_line'"

# Started as the entry starts it, from a folder that must stay empty, the game makes its
# folder under XDG_DATA_HOME and puts its name lists there; with nobody at the screen it is
# stopped after a few seconds.
xdg="$scratch/xdg"
start="$scratch/start"
mkdir "$start"
set +e
(cd "$start" && XDG_DATA_HOME="$xdg" QT_QPA_PLATFORM=offscreen timeout 5 "${exec_line#Exec=}" >/dev/null 2>&1)
status=$?
set -e
[ "$status" -eq 124 ] || fail "the game ended with status $status instead of waiting for the player"
[ -s "$xdg/trevalon/mhname.txt" ] || fail "the game did not start in $xdg/trevalon"
[ -z "$(ls -A "$start")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$start" | head -n 3 | tr '\n' ' ')"
echo "check_install: the game installs and starts in its XDG game folder"
