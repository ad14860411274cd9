// The record book records.out, as the race settlement and the record book window read it.
#include "data/statefiles.hpp"
#include "records/recordbook.hpp"
#include "fuzzcommon.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trevalon;
    fuzz::clear();
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / files::recordbook, std::string_view(reinterpret_cast<const char*>(data), size));
    RecordBook b;
    const bool read = fuzz::reads([&] { b = readrecordbook(f); });
    fuzz::check(fuzz::reads([&] { (void)loadrecordbook(f); }) == read, "the record book window reads otherwise");
    if (!read) return 0;
    writerecordbook(f, b);
    fuzz::check(readrecordbook(f) == b, "records.out reads back differently");
    return 0;
}
