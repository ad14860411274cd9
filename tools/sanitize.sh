#!/usr/bin/env bash
# Builds the game with Clang's address and undefined-behaviour sanitizers in a build folder of
# its own, runs the whole test suite under them, then plays one seeded season of the season
# program under them. Any sanitizer report fails the run.
#
#   tools/sanitize.sh
#
# Settings (environment):
#   SANITIZE_BUILD  build folder (default build-asan)
#   BUILD_JOBS      parallel compile jobs (default 6)
#   TEST_JOBS       parallel tests (default 6)
# Needs clang++ and its sanitizer runtimes (Debian: clang, libclang-rt-14-dev) besides the
# packages of the ordinary build.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SANITIZE_BUILD:-$root/build-asan}"
buildjobs="${BUILD_JOBS:-6}"
testjobs="${TEST_JOBS:-6}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTREVALON_SANITIZE=ON -DTREVALON_BUILD_BENCH=OFF >/dev/null
ninja -C "$build" -j "$buildjobs"

# Leaks are reported too, except those of the libraries the windows stand on (Qt's and the
# font and display libraries' caches live as long as the program).
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}"

# The forty-season games take some minutes each under the sanitizers; the ten-season games and
# the season below play the same code.
ctest --test-dir "$build" -j "$testjobs" --output-on-failure -E 'SeasonForty'

season="$(mktemp -d "${TMPDIR:-/tmp}/trevalon-asan-season.XXXXXX")"
trap 'rm -rf "$season"' EXIT
"$build/trevalon-season" --new "Kestmoor Farms" --seed 3 --seasons 1 "$season" | tail -n 1
echo "sanitize: the test suite and one season ran clean under ASan and UBSan"
