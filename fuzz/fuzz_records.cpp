// The record files: horse.dat, stable.dat, trainer.dat, jockey.dat, pass.dat, history.dat and
// retired.dat, read whole, read on past a short file, and record by record. Whatever reads
// must write back to the same bytes (a never-written text field of zero bytes comes back as
// blanks) and read again to the same records.
#include "data/recordfile.hpp"
#include "fuzzcommon.hpp"

#include <vector>

namespace {

using namespace trevalon;

template <class R>
void roundtrip(const fs::path& file, std::string_view bytes, int count) {
    std::vector<R> recs;
    if (!fuzz::reads([&] { recs = loadrecords<R>(file, count); })) {
        fuzz::check(count > 0 && bytes.size() < static_cast<std::size_t>(count) * R::length, "a whole file refused");
        return;
    }
    fuzz::check(recs.size() == static_cast<std::size_t>(count) + 1, "the records read are not the count");
    saverecords(file, recs, count);
    const std::string back = fuzz::getfile(file);
    fuzz::check(back.size() == static_cast<std::size_t>(count) * R::length, "the write-back has another length");
    for (std::size_t i = 0; i < back.size(); ++i)
        fuzz::check(back[i] == bytes[i] || (bytes[i] == '\0' && back[i] == ' '), "the write-back changed a byte");
    std::vector<R> again = loadrecords<R>(file, count);
    fuzz::check(again == recs, "the records read back differ");
}

template <class R>
void readon(const fs::path& file, std::string_view bytes, int count) {
    std::vector<R> into;
    const bool whole = fuzz::reads([&] { loadrecords(file, count, into); });
    if (count < 0 || count > 32767) {
        fuzz::check(!whole && into.size() == 1, "a wild count was not refused");
        return;
    }
    fuzz::check(into.size() == static_cast<std::size_t>(count) + 1, "the read-on records are not the count");
    const std::size_t have = bytes.size() / R::length;
    fuzz::check(whole == (have >= static_cast<std::size_t>(count)), "read whole does not match the file's length");
    for (int n = 1; n <= count && static_cast<std::size_t>(n) <= have; ++n)
        fuzz::check(into[static_cast<std::size_t>(n)] == decoderecord<R>(bytes.data() + (n - 1) * R::length),
                    "a read-on record differs from its bytes");
    // One record by number, in and past the file.
    for (int n : {1, count, static_cast<int>(have), static_cast<int>(have) + 1}) {
        R r;
        const bool there = n >= 1 && static_cast<std::size_t>(n) <= have;
        const bool got = fuzz::reads([&] { r = readrecord<R>(file, n); });
        fuzz::check(got == there, "readrecord and the file's length disagree");
        if (got) fuzz::check(r == decoderecord<R>(bytes.data() + (n - 1) * R::length), "readrecord differs from its bytes");
    }
}

template <class R>
void family(const char* name, std::uint8_t pick, std::string_view bytes) {
    const fs::path file = fuzz::folder() / name;
    fuzz::putfile(file, bytes);
    const int whole = static_cast<int>(bytes.size() / R::length);
    // The count as the state file would give it: the file's own, one too many, one too few,
    // or wild (a damaged state file).
    int count = whole;
    switch ((pick >> 3) & 3) {
    case 1: count = whole + 1; break;
    case 2: count = whole > 0 ? whole - 1 : 0; break;
    case 3: count = (pick & 0x80) ? -1 - whole : 40000 + whole; break;
    }
    readon<R>(file, bytes, count);
    fuzz::putfile(file, bytes);
    if (count >= 0 && count <= 32767) roundtrip<R>(file, bytes, count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    fuzz::clear();
    switch (in.pick & 7) {
    case 0: family<HorseRecord>(files::horses, in.pick, in.bytes); break;
    case 1: family<StableRecord>(files::stables, in.pick, in.bytes); break;
    case 2: family<TrainerRecord>(files::trainers, in.pick, in.bytes); break;
    case 3: family<DriverRecord>(files::drivers, in.pick, in.bytes); break;
    case 4: family<PassRecord>(files::pass, in.pick, in.bytes); break;
    case 5: family<YearRecord>(files::history, in.pick, in.bytes); break;
    default: family<HorseRecord>(files::retired, in.pick, in.bytes); break;
    }
    return 0;
}
