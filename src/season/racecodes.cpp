/*
 * Builds one fixed table of race codes on first use and answers the questions the rest of the game
 * asks about a code. The table owns its entries in a list and keeps a second array of pointers
 * indexed by code, so a lookup is a range check and one array read. Title, purse and claiming
 * price lookups go through racecodeinfo and turn its null answer into an empty or zero one. The
 * yes/no tests and the points scale work on code ranges alone and never touch the table, so a new
 * code may need changes in both places.
 */
#include "season/racecodes.hpp"

#include "data/textio.hpp"

#include <array>
#include <utility>
#include <vector>

namespace trevalon {

namespace {

// Sizes the pointer array, which therefore has 1000 places, 0 to 999. A code above this needs the
// constant raised before it gets an entry.
constexpr int highestcode = darkcode;

// The pointers in bycode aim into entries, so entries must not grow once they are set. Copying a
// Table would leave the copy's pointers aimed at the first one's entries; moving it is fine,
// because the vector hands over its buffer. A null pointer marks a code without an entry.
struct Table {
    std::vector<RaceCodeInfo> entries;
    std::array<const RaceCodeInfo*, highestcode + 1> bycode{};
};

// "same" in the day view means the card title.
RaceCodeInfo titled(int code, RaceFamily family, std::string card, std::string show, int gait,
                    std::int32_t purse, int day = 0, int slot = 0) {
    // Must come before the return, which moves card away and would leave nothing to copy.
    if (show == "same") show = card;
    // The 0 after the purse is the claiming price: claiming races are built without this helper,
    // as they alone have one.
    return RaceCodeInfo{code, family, std::move(card), std::move(show), gait, purse, 0, day, slot};
}

// Entries are appended in groups and indexed only at the end. The order of the groups does not
// matter, since lookups go by code.
Table buildtable() {
    Table t;
    auto& e = t.entries;
    e.reserve(120);
    using F = RaceFamily;
    constexpr int trot = 1;
    constexpr int pace = 2;

    struct Claimer { std::int32_t price, purse; };
    constexpr Claimer claimers[] = {{20000, 9000},   {30000, 12000},  {40000, 15000},
                                    {50000, 18000},  {75000, 20000},  {100000, 24000},
                                    {150000, 28000}, {200000, 30000}, {250000, 40000}};
    // Each row gives two codes, the pace at i + 1 and the trot 100 higher. The third row, for
    // example, gives code 3, "$40000 Claiming", and code 103, "$40000 Claiming Trot", both with a
    // purse of 15000 and a claiming price of 40000. The row order thus fixes the codes.
    for (int i = 0; i < 9; ++i) {
        const auto [price, purse] = claimers[i];
        std::string title = std::to_string(price);
        title.insert(title.begin(), '$');
        title += " Claiming";
        e.push_back({i + 1, F::claimingrace, title, title, pace, purse, price});
        e.push_back({i + 1 + trotcodeoffset, F::claimingrace, title + " Trot", title + " Trot", trot, purse, price});
    }

    e.push_back(titled(10, F::openrace, "OPEN PACE", "Open Pace", pace, 45000));
    e.push_back(titled(110, F::openrace, "OPEN TROT", "OPEN Trot", trot, 45000));

    struct Condition {
        int code;
        const char* card;
        const char* show;
        std::int32_t purse;
        RaceCondition rule;
        std::int32_t limit;
    };
    using C = RaceCondition;
    // The limit is exclusive: with seasonwinsbelow and 2, a horse with one win this season fits
    // and one with two does not. The prize rules count career prize money in the same way.
    const Condition conditions[] = {
        {11, "NW 2 Races/Year", "NW 2 Races Year PACE", 18000, C::seasonwinsbelow, 2},
        {12, "NW 4 Races/Year", "NW 4 Races Year PACE", 15000, C::seasonwinsbelow, 4},
        {13, "NW 2 Races/Life", "NW 2 Races Lifetime PACE", 18000, C::careerwinsbelow, 2},
        {14, "NW 4 Races/Life", "NW 4 Races Lifetime PACE", 15000, C::careerwinsbelow, 4},
        {15, "NW of $100000/Life", "NW Less than $100k Life PACE", 18000, C::careerprizebelow, 100000},
        {16, "NW of $250000/Life", "NW Less than $250k Life PACE", 15000, C::careerprizebelow, 250000},
        {111, "NW 2 Races/Year TROT", "NW 2 Races Year TROT", 18000, C::seasonwinsbelow, 2},
        {112, "NW 4 Races/Year TROT", "NW 4 Races Year TROT", 15000, C::seasonwinsbelow, 4},
        {113, "NW 2 Races/Life TROT", "NW 2 Races Life TROT", 18000, C::careerwinsbelow, 2},
        {114, "NW 4 Races/Life TROT", "NW 4 Races Life TROT", 15000, C::careerwinsbelow, 4},
        {115, "NW of $100000/Life TROT", "NW 100k Lifetime TROT", 18000, C::careerprizebelow, 100000},
        {116, "NW of $250000/Life TROT", "NW 250k Lifetime TROT", 15000, C::careerprizebelow, 250000},
    };
    for (const auto& c : conditions) {
        // Within this list the pace codes are 11 to 16 and the trot codes 111 to 116, so comparing
        // with 100 is enough to tell the gait.
        RaceCodeInfo info = titled(c.code, F::conditionrace, c.card, c.show, c.code > 100 ? trot : pace, c.purse);
        info.condition = c.rule;
        info.conditionlimit = c.limit;
        e.push_back(std::move(info));
    }

    e.push_back(titled(40, F::babyrace, "Baby Pace", "same", pace, 10000));
    e.push_back(titled(140, F::babyrace, "Baby Trot", "same", trot, 10000));

    // The series and invitationals: their fields, not their codes, decide the gait.
    e.push_back(titled(50, F::seriesheat, "KMR Pacing Series Heat 1", "same", 0, 100000, 190, 5));
    e.push_back(titled(51, F::seriesheat, "KMR Pacing Series Heat 2", "same", 0, 100000, 190, 6));
    e.push_back(titled(52, F::seriesheat, "KMR Pacing Series Heat 3", "same", 0, 100000, 190, 7));
    e.push_back(titled(53, F::seriesheat, "KMR Pacing Series Heat 4", "same", 0, 100000, 190, 8));
    e.push_back(titled(54, F::seriesheat, "KMR Pacing Series Heat 5", "same", 0, 100000, 190, 9));
    // The last two numbers are day and slot. No two entries with a fixed day share both: day 198
    // alone holds seven races, in slots 3 to 9. A new fixed race needs a free pair, and a final
    // needs a later day than its heats.
    e.push_back(titled(55, F::seriesfinal, "KMR Pacing Finals!", "KMR Pacing Finals", 0, 500000, 198, 5));
    e.push_back(titled(60, F::seriesheat, "KMR Baby Racer Heat 1", "KMR Baby Pacer Heat 1", 0, 75000, 190, 1));
    e.push_back(titled(61, F::seriesheat, "KMR Baby Racer Heat 2", "KMR Baby Pacer Heat 2", 0, 75000, 190, 2));
    e.push_back(titled(62, F::seriesfinal, "KMR Baby Racer Championship!", "KMR Baby Pacer Championship", 0, 300000, 198, 3));
    e.push_back(titled(70, F::seriesheat, "KMR Championship Heat 1", "KMR PACE Championship Heat 1", 0, 150000, 190, 3));
    e.push_back(titled(71, F::seriesheat, "KMR Championship Heat 2", "KMR PACE Championship Heat 2", 0, 150000, 190, 4));
    e.push_back(titled(72, F::seriesfinal, "KMR Championship Finals", "KMR PACE Championship Finals", 0, 1000000, 198, 4));
    e.push_back(titled(80, F::seriesheat, "VR Classic Series Heat 1", "same", 0, 60000, 30, 8));
    e.push_back(titled(81, F::seriesheat, "VR Classic Series Heat 2", "same", 0, 60000, 30, 9));
    e.push_back(titled(82, F::seriesfinal, "VR Classic Series Finals", "same", 0, 200000, 38, 6));
    e.push_back(titled(85, F::seriesheat, "KMR Trot Series Heat 1", "same", 0, 100000, 186, 8));
    e.push_back(titled(86, F::seriesheat, "KMR Trot Series Heat 2", "same", 0, 100000, 186, 9));
    e.push_back(titled(87, F::seriesheat, "KMR Trot Series Heat 3", "same", 0, 100000, 186, 10));
    e.push_back(titled(88, F::seriesheat, "KMR Trot Series Heat 4", "same", 0, 100000, 186, 11));
    e.push_back(titled(89, F::seriesheat, "KMR Trot Series Heat 5", "same", 0, 100000, 186, 12));
    e.push_back(titled(90, F::seriesfinal, "KMR Trot Finals", "same", 0, 500000, 198, 6));
    e.push_back(titled(91, F::seriesheat, "KMR Baby Trot Series Heat 1", "same", 0, 75000, 187, 8));
    e.push_back(titled(92, F::seriesheat, "KMR Baby Trot Series Heat 2", "same", 0, 75000, 187, 9));
    e.push_back(titled(93, F::seriesfinal, "KMR Baby Trot Championship", "same", 0, 300000, 198, 7));
    e.push_back(titled(94, F::seriesheat, "KMR Trot Championship Heat 1", "same", 0, 150000, 185, 8));
    e.push_back(titled(95, F::seriesheat, "KMR Trot Championship Heat 2", "same", 0, 150000, 185, 9));
    e.push_back(titled(96, F::seriesfinal, "KMR Trot Championship Finals", "same", 0, 1000000, 198, 8));
    e.push_back(titled(215, F::seriesheat, "June Bug Baby Series Heat 1", "same", 0, 30000, 92, 8));
    e.push_back(titled(216, F::seriesheat, "June Bug Baby Series Heat 2", "same", 0, 30000, 92, 9));
    e.push_back(titled(217, F::seriesfinal, "June Bug Baby Finals", "same", 0, 80000, 99, 6));

    e.push_back(titled(201, F::invitational, "Zippy Chippy Classic INV", "same", 0, 150000, 30, 6));
    e.push_back(titled(202, F::invitational, "Summer Classic INV", "same", 0, 150000, 100, 6));
    e.push_back(titled(203, F::invitational, "Adley Varrow Memorial INV", "same", 0, 250000, 50, 6));
    e.push_back(titled(204, F::invitational, "Fountain of Youth INV", "same", 0, 35000, 57, 6));
    e.push_back(titled(205, F::invitational, "Second Chance INV", "same", 0, 50000, 156, 6));
    e.push_back(titled(206, F::invitational, "Creeky Bones INV", "Creeky Bones Trot INV", 0, 75000, 107, 6));
    e.push_back(titled(207, F::invitational, "Ladies Night INV", "same", 0, 100000, 114, 6));
    e.push_back(titled(208, F::invitational, "Gentlemens Club INV", "same", 0, 100000, 121, 6));
    e.push_back(titled(209, F::invitational, "Growing Pains INV", "same", 0, 20000, 163, 6));
    e.push_back(titled(210, F::invitational, "High Steppin INV", "same", 0, 200000, 149, 6));
    e.push_back(titled(211, F::invitational, "Age Before Beauty Pace INV", "Age Before Beauty Pacer INV", 0, 75000, 23, 6));
    e.push_back(titled(212, F::invitational, "Age Before Beauty Trot INV", "same", 0, 75000, 37, 6));
    e.push_back(titled(213, F::invitational, "1st Year Blues INV", "same", 0, 40000, 9, 6));
    e.push_back(titled(214, F::invitational, "Creeky Bones Pacer INV", "Creeky Bones Pace INV", 0, 75000, 128, 6));
    e.push_back(titled(218, F::invitational, "Trotters Only INV", "Trotters Only", 0, 45000, 99, 3));
    e.push_back(titled(219, F::invitational, "Veterans Club INV", "same", 0, 60000, 198, 9));
    e.push_back(titled(220, F::invitational, "Brackwell Memorial TROT INV", "same", 0, 70000, 51, 3));
    e.push_back(titled(221, F::invitational, "Nessa Thorne Classic INV", "same", 0, 80000, 65, 3));
    e.push_back(titled(222, F::invitational, "Lakes Circle Classic INV", "same", 0, 80000, 72, 3));

    // The empty day-view title makes showtitle return null for 18, while racetitle still gives
    // "Unknown". The dark track below is the reverse: no card title, only a day-view one.
    e.push_back(titled(18, F::titleonly, "Unknown", "", 0, 0));
    e.push_back(titled(19, F::titleonly, "Kestmoor Championship", "Kestmoor Champ Series", 0, 0));
    e.push_back(titled(darkcode, F::trackdark, "", "Track is Dark", 0, 0));

    // Runs after the last push_back, because a growing vector would move the entries and leave
    // these pointers dangling. Each code must lie in 0..999, as the index is not checked here, and
    // must be unique: of two entries with the same code, the later would hide the earlier.
    for (const auto& info : e) t.bycode[static_cast<std::size_t>(info.code)] = &info;
    return t;
}

const Table& table() {
    // Built once, at the first lookup, and kept until the program ends, which is what lets callers
    // hold on to the pointers handed out below.
    static const Table t = buildtable();
    return t;
}

}  // namespace

const RaceCodeInfo* racecodeinfo(int code) {
    // Rejects negative codes before the cast, which would turn -1 into a huge index. A code in
    // range but without an entry, such as 17, also comes back as null, from the array.
    if (code < 0 || code > highestcode) return nullptr;
    return table().bycode[static_cast<std::size_t>(code)];
}

bool isclaimingrace(int code) { return (code >= 1 && code <= 9) || (code >= 101 && code <= 109); }
// Stops at 199, so the trot series 85 to 96 and invitationals such as 212 answer false.
bool istrotcode(int code) { return code >= 101 && code <= 199; }
bool isbabyrace(int code) { return code == 40 || code == 140; }
bool istrackdark(int code) { return code == darkcode; }
bool isclosedtohandentry(int code) {
    return (code > 49 && code < 100) || code > 200 || (code > 149 && code < 200);
}

std::string racetitle(int code) {
    const RaceCodeInfo* info = racecodeinfo(code);
    return info ? info->racetitle : std::string();
}

// Code 10 on day 12 gives "Day # 12 -OPEN PACE: ". A code without a title leaves nothing between
// the dash and the colon.
std::string racenewsstart(int theday, int code) { return "Day #" + signednumber(theday) + " -" + racetitle(code) + ": "; }

const std::string* showtitle(int code) {
    const RaceCodeInfo* info = racecodeinfo(code);
    // The address is that of the string inside the table, not of a copy, so it stays valid after
    // the call.
    return info && !info->showtitle.empty() ? &info->showtitle : nullptr;
}

std::int32_t racepurse(int code) {
    const RaceCodeInfo* info = racecodeinfo(code);
    return info ? info->purse : 0;
}

std::int32_t claimprice(int code) {
    const RaceCodeInfo* info = racecodeinfo(code);
    return info ? info->claimprice : 0;
}

int racepoints(int code, int place) {
    // Guards the array reads below, which use place - 1 as the index.
    if (place < 1 || place > 5) return 0;
    static constexpr int invitationscale[] = {20, 14, 10, 6, 2};
    static constexpr int ordinaryscale[] = {10, 7, 5, 3, 1};
    // Tested before the switch, so the codes from 200 up all use the higher scale, the June Bug
    // series 215 to 217 included.
    if (code > 199) return invitationscale[place - 1];
    switch (code) {
        // The two dearest claiming races, the open race and the baby race, each in both gaits.
        // Third place pays 5 points in code 9, 10 in code 203 and none in code 7. The series codes
        // 50 to 96 fall to the default and pay nothing.
        case 8: case 9: case 10: case 108: case 109: case 110: case 40: case 140:
            return ordinaryscale[place - 1];
        default:
            return 0;
    }
}

}  // namespace trevalon
