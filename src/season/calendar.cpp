/*
 * Builds a day's race card from two sources: a table of fixed codes, made once from the race code
 * table, and random draws for the remaining slots. drawcardcodes checks the day, puts the dark
 * codes in front when asked and then fills the slots in order. drawcard stores the result together
 * with an empty entry file for the same day.
 */
#include "season/calendar.hpp"

#include "data/gamefiles.hpp"
#include "data/statefiles.hpp"
#include "season/racecodes.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace trevalon {

namespace {

using DayFixes = std::array<int, racesperday + 1>;  // index by slot; 0 = drawn

// The fixed slots come from the code table itself, so a series or invitational code and
// the day that carries it can never disagree.
const std::array<DayFixes, calendardays + 1>& fixes() {
    // Built on the first call and then kept. The scan tries each number up to the dark code, so
    // the null test is needed for numbers that name no race code.
    static const auto table = [] {
        std::array<DayFixes, calendardays + 1> t{};
        for (int code = 0; code <= darkcode; ++code) {
            const RaceCodeInfo* info = racecodeinfo(code);
            if (info && info->day > 0) t[static_cast<std::size_t>(info->day)][static_cast<std::size_t>(info->slot)] = code;
        }
        return t;
    }();
    return table;
}

void checkday(int day) {
    if (day < 1 || day > calendardays)
        throw std::out_of_range("race card for day " + std::to_string(day) + " outside the calendar");
}

// Draws slot 8 and 9 share: mostly the higher claimers, one time in ten the open race.
int topclaimer(int k, int threeinten, int oneinten, int mostly, int open) {
    // With k from 1 to 10, slot 8 gets 108 for 1 to 3, 109 for 4, 110 for 9 and 107 for the other
    // five values.
    if (k <= 3) return threeinten;
    if (k == 4) return oneinten;
    if (k == 9) return open;
    return mostly;  // 5..8 and 10
}

int ordinarycode(int day, int slot, Rng& rng) {
    switch (slot) {
        case 1:
            if (day == 1) return rng.uniform(1, 6);  // no two-year-olds race on the auction day
            return rng.uniform(0, 9) <= 6 ? 40 : 140;
        case 2: return rng.uniform(102, 107);
        case 3: return rng.uniform(2, 5);
        case 4: return rng.uniform(4, 8);
        case 5: return rng.uniform(4, 7);
        case 6: return rng.uniform(106, 109);
        case 7: return rng.uniform(6, 9);
        case 8: return topclaimer(rng.uniform(1, 10), 108, 109, 107, 110);
        case 9: return topclaimer(rng.uniform(1, 10), 8, 9, 7, 10);
        // Values 0 and 1 give code 10 outright, but 2 and 3 draw again, so this slot uses one or
        // two draws.
        case 10: return rng.uniform(0, 3) <= 1 ? 10 : rng.uniform(6, 9);
        case 11: return rng.uniform(111, 116);
        case 12: return rng.uniform(11, 16);
        default: return 0;
    }
}

}  // namespace

bool isdarkday(int day) {
    const int r = day % 7;
    return r == 6 || r == 0;
}

bool isspecialday(int day) {
    if (day < 1 || day > calendardays) return false;
    for (int slot = 1; slot <= racesperday; ++slot)
        if (fixedcode(day, slot) != 0) return true;
    return false;
}

int fixedcode(int day, int slot) {
    if (day < 1 || day > calendardays || slot < 1 || slot > racesperday) return 0;
    return fixes()[static_cast<std::size_t>(day)][static_cast<std::size_t>(slot)];
}

std::vector<int> drawcardcodes(int day, Rng& rng) { return drawcardcodes(day, isdarkday(day), rng); }

std::vector<int> drawcardcodes(int day, bool dark, Rng& rng) {
    checkday(day);
    std::vector<int> codes;
    codes.reserve(2 * racesperday);
    if (dark) codes.assign(racesperday, darkcode);
    for (int slot = 1; slot <= racesperday; ++slot) {
        const int fixed = fixedcode(day, slot);
        // ordinarycode runs only where no code is fixed, so a fixed slot takes nothing from rng.
        codes.push_back(fixed != 0 ? fixed : ordinarycode(day, slot, rng));
    }
    return codes;
}

void drawcard(const std::filesystem::path& folder, int day, Rng& rng) { drawcard(folder, day, isdarkday(day), rng); }

void drawcard(const std::filesystem::path& folder, int day, bool dark, Rng& rng) {
    // Drawing comes first, so a day outside the calendar throws before either file is touched.
    const std::vector<int> codes = drawcardcodes(day, dark, rng);
    writeracecard(folder, day, codes);
    writeentries(folder, day, Entries{});
}

}  // namespace trevalon
