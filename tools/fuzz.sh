#!/usr/bin/env bash
# Builds the fuzz targets of the game's file readers (libFuzzer with the address and
# undefined-behaviour sanitizers) and runs each of them for a while, seeded from the files of
# a game played here by the season program.
#
#   tools/fuzz.sh                      every target for FUZZ_SECONDS (default 20) seconds
#   FUZZ_SECONDS=3600 tools/fuzz.sh    an hour each, for a long run
#   tools/fuzz.sh records journal      only the targets named (fuzz/fuzz_<name>.cpp)
#
# Settings (environment):
#   FUZZ_SECONDS  seconds per target (default 20)
#   FUZZ_JOBS     targets run at once (default 4, at most the machine's cores)
#   FUZZ_BUILD    build folder (default build-fuzz)
#   FUZZ_WORK     where the played game, the corpora, the logs and any crash inputs go
#                 (default $FUZZ_BUILD/fuzz-work); the corpora grow from run to run there
#   BUILD_JOBS    parallel compile jobs (default 6)
# Needs clang++ and its sanitizer and libFuzzer runtimes (Debian: clang, libclang-rt-14-dev).
# Exits non-zero when a target finds a fault; its input is kept as $FUZZ_WORK/artifacts/<target>-*
# and can be replayed with: $FUZZ_BUILD/fuzz_<target> <that file>.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${FUZZ_SECONDS:-20}"
cores="$(nproc)"
jobs="${FUZZ_JOBS:-4}"
(( jobs > cores )) && jobs="$cores"
build="${FUZZ_BUILD:-$root/build-fuzz}"
work="${FUZZ_WORK:-$build/fuzz-work}"
buildjobs="${BUILD_JOBS:-6}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTREVALON_FUZZ=ON -DTREVALON_BUILD_UI=OFF -DTREVALON_BUILD_TESTS=OFF -DTREVALON_BUILD_BENCH=OFF >/dev/null
ninja -C "$build" -j "$buildjobs"

if (( $# > 0 )); then
    targets=("$@")
else
    targets=()
    for src in "$root"/fuzz/fuzz_*.cpp; do
        name="$(basename "$src" .cpp)"
        targets+=("${name#fuzz_}")
    done
fi

# A played game: thirty days of a seeded season.
world="$work/world"
rm -rf "$world"
mkdir -p "$work/logs" "$work/artifacts"
"$build/trevalon-season" --new "Kestmoor Farms" --seed 3 --days 30 "$world" >/dev/null

corpus="$work/corpus"
# seed TARGET NAME PREFIX FILE: the corpus entry PREFIX (printf bytes) then the file's bytes.
seed() {
    local dir="$corpus/$1"
    mkdir -p "$dir"
    [[ -f "$4" ]] || return 0
    { printf "$3"; cat "$4"; } >"$dir/seed-$2"
}
seedtext() {
    local dir="$corpus/$1"
    mkdir -p "$dir"
    { printf "$3"; printf "$4"; } >"$dir/seed-$2"
}

i=0
for f in horse.dat stable.dat trainer.dat jockey.dat pass.dat history.dat retired.dat; do
    seed records "$f" "\\x$(printf %02x $i)" "$world/$f"
    i=$((i + 1))
done
i=0
for f in trevalon.ddd treva.ddd autoadvance.out auctionover mon.dat; do
    seed statefiles "$f" "\\x$(printf %02x $i)" "$world/$f"
    i=$((i + 1))
done
for d in 1 5 31 32 40; do
    pick=$(( (d - 1) << 2 ))
    seed daycards "day$d" "\\x$(printf %02x $pick)" "$world/day $d.scd"
    seed daycards "sked$d" "\\x$(printf %02x $((pick | 1)))" "$world/sked $d.scd"
    seed daycards "invite$d" "\\x$(printf %02x $((pick | 2)))" "$world/invite $d.ddd"
    seed daycards "series$d" "\\x$(printf %02x $((pick | 3)))" "$world/series $d.ddd"
done
n=0
for f in "$world"/results*.ddd; do
    [[ -f "$f" ]] || continue
    seed charts "chart$n" "\\x00" "$f"
    n=$((n + 1))
    (( n >= 12 )) && break
done
seed charts transfer "\\x01" "$world/transfer.ddd"
seedtext charts transfer2 "\\x01" " 23 \\r\\n 4 \\r\\n"
n=0
for f in "$world"/hse*.ddd; do
    [[ -f "$f" ]] || continue
    seed history "hse$n" "\\x00" "$f"
    seed history "pre$n" "\\x01" "$f"
    n=$((n + 1))
    (( n >= 8 )) && break
done
seed history honours "\\x02" "$world/horseinfo.hif"
seedtext history honours2 "\\x02" "HIF\\r\\nFuzzy Dice          \\r\\nHorse Of The Year 2001\\r\\n"
seed paper paper "" "$world/paper.out"
seed recordbook records "" "$world/records.out"
seedtext recordbook records2 "" "None\\r\\n 280 \\r\\n 0 \\r\\n 0 \\r\\n 0 \\r\\nRace\\r\\nNone\\r\\n 280 \\r\\n 0 \\r\\n 0 \\r\\n 0 \\r\\nRace\\r\\n"
seed raceday progress "" "$world/raceday.ddd"
seedtext raceday progress2 "" " 5 \\r\\n 2001 \\r\\n 3 \\r\\n 1 \\r\\n 1 \\r\\n 1 \\r\\n 0 \\r\\n 0 \\r\\n 0 \\r\\n 0 \\r\\n 0 \\r\\n 0 \\r\\n 0 \\r\\n 0 \\r\\n 0 \\r\\n"
seed generator rng "" "$world/trevalon.rng"
i=0
for f in mhname.txt fhname.txt bhname.txt tname.txt sname.txt driver.txt; do
    seed namelists "$f" "\\x$(printf %02x $i)" "$world/$f"
    i=$((i + 1))
done
for q in 1 2 3 4; do
    seed qualifiers "pacing$q" "\\x$(printf %02x $((q - 1)))" "$world/pacing$q.ddd"
done
seedtext qualifiers names "\\x7c" "Fuzzy Dice          \\r\\nOther Horse         \\r\\n"
seedtext qualifiers numbers "\\x7c" " 12 \\r\\n 7 \\r\\n 0 \\r\\n"
seed journal plain "\\x00" "$world/trevalon.jnl"
# The loads and the day jobs: [file] [load or job] and the file. The files are the world's
# main files in the order fuzz/worldfuzz.hpp lists them.
i=0
for f in horse.dat stable.dat trainer.dat jockey.dat retired.dat treva.ddd trevalon.ddd pass.dat history.dat \
         paper.out records.out horseinfo.hif transfer.ddd autoadvance.out auctionover mon.dat trevalon.jnl \
         trevalon.rng raceday.ddd; do
    for load in 0 1 2 5 6 13 20; do
        seed loads "$f-$load" "\\x$(printf %02x $i)\\x$(printf %02x $(( (load + i) % 23 )))" "$world/$f"
    done
    for job in 0 1 2 3 4; do
        seed dayjobs "$f-$job" "\\x$(printf %02x $i)\\x$(printf %02x $job)" "$world/$f"
    done
    i=$((i + 1))
done

export TREVALON_FUZZ_WORLD="$world"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

runone() {
    local t="$1"
    mkdir -p "$corpus/$t"
    if "$build/fuzz_$t" "$corpus/$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 \
        -max_len=400000 -print_final_stats=1 -artifact_prefix="$work/artifacts/$t-" \
        >"$work/logs/$t.log" 2>&1; then
        echo "fuzz_$t: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/logs/$t.log" | grep -o '[0-9]*$') runs, nothing found"
    else
        echo "fuzz_$t: FOUND A FAULT (see $work/logs/$t.log)"
        return 1
    fi
}
export -f runone
export build work corpus seconds

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'runone {}'
