// The season state file trevalon.ddd, the retired count treva.ddd, the switch files
// autoadvance.out and auctionover, and mon.dat: each read, written back and read again.
#include "data/statefiles.hpp"
#include "fuzzcommon.hpp"

namespace {

using namespace trevalon;

// Runs the same bytes through both overloads, one filling a caller's state and one returning a new
// state. They must agree on whether the file reads and, when it does, on the result.
void statefile(std::string_view bytes) {
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / files::state, bytes);
    SeasonState partial;
    // A mark set before the read: if the filling overload succeeded without setting stablename,
    // "kept" would stay here but not reach s, and the comparison below would fail.
    partial.stablename = "kept";
    const bool whole = fuzz::reads([&] { readstatefile(f, partial); });
    SeasonState s;
    fuzz::check(fuzz::reads([&] { s = readstatefile(f); }) == whole, "the two state readers disagree");
    if (!whole) return;
    fuzz::check(s == partial, "the two state readers read differently");
    // The writer refuses what would not read back as one item; the reader never gives it.
    writestatefile(f, s);
    fuzz::check(readstatefile(f) == s, "the state file reads back differently");
}

void retiredcount(std::string_view bytes) {
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / files::retiredcount, bytes);
    int n = 0;
    if (!fuzz::reads([&] { n = readretiredcount(f); })) return;
    // Both ends are allowed, 0 and maxretired itself.
    fuzz::check(n >= 0 && n <= maxretired, "a retired count out of range");
    writeretiredcount(f, n);
    fuzz::check(readretiredcount(f) == n, "treva.ddd reads back differently");
}

// The value has no range check here: whatever number the reader accepts must come back the same
// after a write.
void switchfile(const char* name, std::string_view bytes) {
    const fs::path file = fuzz::folder() / name;
    fuzz::putfile(file, bytes);
    int v = 0;
    if (!fuzz::reads([&] { v = readswitch(file); })) return;
    writeswitch(file, v);
    fuzz::check(readswitch(file) == v, "a switch file reads back differently");
}

// Holds the reader to the number of amounts alone; their values are not checked and nothing is
// written back.
void moneyfile(std::string_view bytes) {
    fuzz::putfile(fuzz::folder() / files::money, bytes);
    std::vector<std::int64_t> v;
    if (!fuzz::reads([&] { v = readmoneyfile(fuzz::folder()); })) return;
    fuzz::check(v.size() == 100, "mon.dat reads other than 100 amounts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    fuzz::clear();
    // An empty input leaves pick at 0 and so tries an empty state file. A pick of 7 gives 2, the
    // autoadvance switch; 9 gives 4 and falls to the default, the money file.
    switch (in.pick % 5) {
    case 0: statefile(in.bytes); break;
    case 1: retiredcount(in.bytes); break;
    case 2: switchfile(files::autoadvance, in.bytes); break;
    case 3: switchfile(files::auctionover, in.bytes); break;
    default: moneyfile(in.bytes); break;
    }
    return 0;
}
