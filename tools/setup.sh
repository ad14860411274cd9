#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds the game, then plays it or tests it.
#   bash tools/setup.sh play [FOLDER]   - starts the game in FOLDER, or in its default game folder
#   bash tools/setup.sh test            - runs every test
# Under CI (CI=true) every warning is an error.
set -euo pipefail
what="${1:-play}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev fonts-dejavu-core)
# The tests' side also builds the game with Clang (.ci/run does), so a fault one compiler
# misses the other can catch, with its sanitizers and libFuzzer for the hostile-file runs,
# and checks the desktop entry the game installs.
[ "$what" = test ] && packages+=(clang libclang-rt-dev desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

werror=OFF
[ "${CI:-}" = true ] && werror=ON
build="$here/build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREVALON_WERROR="$werror"
cmake --build "$build" -j "$(nproc)"

case "$what" in
    play)
        # With no folder named, the game plays in ${XDG_DATA_HOME:-~/.local/share}/trevalon.
        exec "$build/trevalon" "${@:2}"
        ;;
    test)
        ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
        ;;
    *)
        echo "usage: bash tools/setup.sh play [FOLDER] | test" >&2
        exit 2
        ;;
esac
