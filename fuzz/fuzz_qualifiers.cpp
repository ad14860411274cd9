// The series qualifier lists pacing1.ddd .. pacing4.ddd, by name and by number.
#include "data/qualifierlists.hpp"
#include "fuzzcommon.hpp"

// The names are read, written back and reread, then the same file is read as horse numbers. A
// FileError is accepted only inside fuzz::reads; from the writer or the reread it stops the
// fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trevalon;
    fuzz::Input in(data, size);
    fuzz::clear();
    const fs::path& f = fuzz::folder();
    const int n = 1 + in.pick % qualifierlistcount;
    fuzz::putfile(f / qualifierlistname(n), in.bytes);
    std::vector<std::string> names;
    if (fuzz::reads([&] { names = readqualifiernames(f, n); })) {
        for (const std::string& s : names) fuzz::check(s.size() == 20, "a qualifier name not of 20 characters");
        writequalifiernames(f, n, names);
        fuzz::check(readqualifiernames(f, n) == names, "the qualifier names read back differently");
    }
    const int numhorses = (in.pick & 0x80) ? 2000 : 40;
    // Bits 2 to 6, so 0 to 31: a pick of 0x85 gives 1 here and, through its top bit, 2000 horses.
    const int most = (in.pick >> 2) & 0x1f;
    std::vector<int> numbers;
    // Where the names were read, this meets the written-back file, not the raw input.
    if (fuzz::reads([&] { numbers = readqualifiernumbers(f, n, most, numhorses); })) {
        fuzz::check(numbers.size() <= static_cast<std::size_t>(most), "more qualifiers than asked for");
        for (int h : numbers) fuzz::check(h >= 0 && h <= numhorses, "a qualifier outside the horses");
    }
    return 0;
}
