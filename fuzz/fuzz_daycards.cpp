// The day files: the race card "day N.scd", the entries "sked N.scd" and the invitation and
// series lists "invite N.ddd" and "series N.ddd".
#include "data/statefiles.hpp"
#include "fuzzcommon.hpp"

namespace {

using namespace trevalon;

// Feeds arbitrary bytes to the day-file readers as a race card, an entry sheet or a number list,
// chosen by the low two bits of the input's pick. A reader may refuse the bytes, which ends the
// case. What it accepts must come back equal after being written and read again, and entries and
// lists must also hold numbers from 0 to highest.
void racecard(int day, std::string_view bytes) {
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / racecardname(day), bytes);
    RaceCard partial{};
    const bool whole = fuzz::reads([&] { readracecard(f, day, partial); });
    RaceCard card{};
    // Both readers must take or refuse the same bytes; contents are compared only when both took
    // them.
    fuzz::check(fuzz::reads([&] { card = readracecard(f, day); }) == whole, "the two card readers disagree");
    if (!whole) return;
    fuzz::check(card == partial, "the two card readers read differently");
    writeracecard(f, day, std::vector<int>(card.begin(), card.end()));
    fuzz::check(readracecard(f, day) == card, "the race card reads back differently");
}

void entries(int day, int highest, std::string_view bytes) {
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / entryname(day), bytes);
    Entries partial{};
    const bool whole = fuzz::reads([&] { readentries(f, day, partial, highest); });
    if (!whole) return;
    for (const auto& race : partial)
        for (int post : race) fuzz::check(post >= 0 && post <= highest, "an entry outside the horses");
    writeentries(f, day, partial);
    fuzz::check(readentries(f, day, highest) == partial, "the entries read back differently");
}

void numberlist(const std::string& name, int count, int highest, std::string_view bytes) {
    const fs::path file = fuzz::folder() / name;
    fuzz::putfile(file, bytes);
    std::vector<int> v;
    if (!fuzz::reads([&] { v = readnumberlist(file, count, highest); })) return;
    // A list that reads has exactly count numbers, however many the bytes held.
    fuzz::check(v.size() == static_cast<std::size_t>(count), "a list of another length");
    for (int n : v) fuzz::check(n >= 0 && n <= highest, "a list number outside the horses");
    writenumberlist(file, v);
    fuzz::check(readnumberlist(file, count, highest) == v, "the list reads back differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    fuzz::clear();
    // The day shares its bits with the choices below. A pick of 0x86 gives 33 after the shift, so
    // day 34; its top bit sets highest to 37, and its low bits, 2, choose an invitation list of
    // 10.
    const int day = 1 + (in.pick >> 2) % 198;
    const int highest = (in.pick & 0x80) ? 37 : maxhorses;
    switch (in.pick & 3) {
    case 0: racecard(day, in.bytes); break;
    case 1: entries(day, highest, in.bytes); break;
    case 2: numberlist(invitelistname(day), 10, highest, in.bytes); break;
    default: numberlist(serieslistname(day), (in.pick & 0x40) ? 50 : 20, highest, in.bytes); break;
    }
    return 0;
}
