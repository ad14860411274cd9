#pragma once
// The record-file layer: a record file is read whole into a vector whose element i holds
// record i (element 0 is never read or written), and written back whole.
#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/records.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace trevalon {

template <class R> R decoderecord(const char* in);
template <> inline HorseRecord decoderecord<HorseRecord>(const char* in) { return decodeHorseRecord(in); }
template <> inline StableRecord decoderecord<StableRecord>(const char* in) { return decodeStableRecord(in); }
template <> inline TrainerRecord decoderecord<TrainerRecord>(const char* in) { return decodeTrainerRecord(in); }
template <> inline DriverRecord decoderecord<DriverRecord>(const char* in) { return decodeDriverRecord(in); }
template <> inline PassRecord decoderecord<PassRecord>(const char* in) { return decodePassRecord(in); }
template <> inline YearRecord decoderecord<YearRecord>(const char* in) { return decodeYearRecord(in); }

// Records 1..count of the file. A count of 0 reads nothing and needs no file; a negative
// count, a missing file or one shorter than count records is a FileError naming the file.
// Bytes past the last counted record are ignored.
template <class R>
std::vector<R> loadrecords(const fs::path& file, int count) {
    if (count < 0) throw FileError(file.filename().string(), "a record count of " + std::to_string(count));
    if (count == 0) return std::vector<R>(1);
    std::string bytes = readwholefile(file);
    // Checked before anything is allocated, so a wild count from a damaged state file
    // costs nothing but the error.
    std::size_t need = static_cast<std::size_t>(count) * R::length;
    if (bytes.size() < need)
        throw FileError(file.filename().string(), "holds " + std::to_string(bytes.size() / R::length) +
                                                      " records, " + std::to_string(count) + " expected");
    std::vector<R> out;
    out.reserve(static_cast<std::size_t>(count) + 1);
    out.emplace_back();
    for (int i = 1; i <= count; ++i)
        out.push_back(decoderecord<R>(bytes.data() + static_cast<std::size_t>(i - 1) * R::length));
    return out;
}

// For the loads that read on past a short or missing file: `into` becomes count + 1 empty
// records, then is filled from the file as far as whole records go; when the file ends
// before record count (or is missing) a FileError is thrown with what was read kept.
// A count outside 0..32767 is refused before anything is allocated (`into` is left as one
// empty element 0).
template <class R>
void loadrecords(const fs::path& file, int count, std::vector<R>& into) {
    into.assign(1, R{});
    if (count < 0 || count > 32767)
        throw FileError(file.filename().string(), "a record count of " + std::to_string(count));
    into.resize(static_cast<std::size_t>(count) + 1);
    if (count == 0) return;
    std::string bytes = readwholefile(file);
    const int have = static_cast<int>(std::min<std::size_t>(bytes.size() / R::length, static_cast<std::size_t>(count)));
    for (int i = 1; i <= have; ++i)
        into[static_cast<std::size_t>(i)] = decoderecord<R>(bytes.data() + static_cast<std::size_t>(i - 1) * R::length);
    if (have < count)
        throw FileError(file.filename().string(),
                        "holds " + std::to_string(have) + " records, " + std::to_string(count) + " expected");
}

// The bytes of records 1..count (element 0 is skipped). A count the vector cannot supply
// is a FileError naming `file`: writing fewer records than the count would leave a file
// that the next load refuses.
template <class R>
std::string encoderecords(const std::vector<R>& recs, int count, const std::string& file = "record file") {
    if (count < 0 || static_cast<std::size_t>(count) + 1 > recs.size())
        throw FileError(file, "cannot write " + std::to_string(count) + " records from " +
                                  std::to_string(recs.empty() ? 0 : recs.size() - 1));
    std::string bytes(static_cast<std::size_t>(count) * R::length, '\0');
    for (int i = 1; i <= count; ++i)
        encode(recs[static_cast<std::size_t>(i)], bytes.data() + static_cast<std::size_t>(i - 1) * R::length);
    return bytes;
}

// Rewrites the whole file with records 1..count, atomically and synced to disk.
template <class R>
void saverecords(const fs::path& file, const std::vector<R>& recs, int count) {
    writefileatomic(file, encoderecords(recs, count, file.filename().string()), true);
}

// Rewrites the whole file with every record of the vector (elements 1..size - 1).
template <class R>
void saverecords(const fs::path& file, const std::vector<R>& recs) {
    saverecords(file, recs, recs.empty() ? 0 : static_cast<int>(recs.size()) - 1);
}

// Writes one record at its place, (n - 1) x length.
template <class R>
void writerecord(const fs::path& file, int n, const R& rec) {
    if (n < 1) throw FileError(file.filename().string(), "record number " + std::to_string(n));
    std::string bytes(R::length, '\0');
    encode(rec, bytes.data());
    writeatoffset(file, static_cast<std::uint64_t>(n - 1) * R::length, bytes);
}

// Record n alone; FileError when the file is missing or has no record n.
template <class R>
R readrecord(const fs::path& file, int n) {
    std::string bytes = readwholefile(file);
    if (n < 1 || bytes.size() < static_cast<std::size_t>(n) * R::length)
        throw FileError(file.filename().string(), "has no record " + std::to_string(n));
    return decoderecord<R>(bytes.data() + static_cast<std::size_t>(n - 1) * R::length);
}

}  // namespace trevalon
