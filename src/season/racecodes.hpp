#pragma once
// What a race code means: its family, its titles, its gait, its purse and claiming price,
// who may start in it and the points it pays. The code is all a race card stores, so every
// window that shows or runs a race looks it up here.
#include <cstdint>
#include <string>

namespace trevalon {

enum class RaceFamily {
    claimingrace,
    openrace,
    conditionrace,
    babyrace,
    seriesheat,
    seriesfinal,
    invitational,
    trackdark,
    titleonly,  // 18 and 19: titled but never put on a card
};

// Who may start in a condition race (the computer stables' entries apply it).
enum class RaceCondition {
    none,
    seasonwinsbelow,   // HorseRecord.wins below the limit
    careerwinsbelow,   // HorseRecord.careerwins below the limit
    careerprizebelow,  // HorseRecord.careerprize below the limit
};

inline constexpr int trotcodeoffset = 100;  // claiming, open, condition and baby races only
inline constexpr int darkcode = 999;

struct RaceCodeInfo {
    int code;
    RaceFamily family;
    std::string racetitle;   // card title; empty when the code has none (999)
    std::string showtitle;   // day-view title; empty when the code has none (18)
    int gait;                // 1 trot, 2 pace, 0 decided by the field (series/invitational) or none
    std::int32_t purse;
    std::int32_t claimprice;  // 0 unless claiming
    int day = 0, slot = 0;    // fixed day and slot for series and invitational codes, 0 otherwise
    RaceCondition condition = RaceCondition::none;
    std::int32_t conditionlimit = 0;
};

// nullptr for a code with no entry.
const RaceCodeInfo* racecodeinfo(int code);

bool isclaimingrace(int code);  // 1..9, 101..109
bool istrotcode(int code);      // 101..199; a series or invitational race is trot only by its field
bool isbabyrace(int code);      // 40, 140: two-year-olds only
bool istrackdark(int code);     // 999
// The series and invitational ranges (50..99, 150..199, above 200) that nobody enters by hand.
// 999 lies in them too; the hand entry tells the player about the dark track first.
bool isclosedtohandentry(int code);

// Card title; empty for a code without one, which leaves a card's title as it was.
std::string racetitle(int code);
// The head of a news line about the race of `code` on day `theday`: "Day # 12 -Title: ".
std::string racenewsstart(int theday, int code);
// Day-view title; nullptr when the code has none, which leaves the label's caption unchanged.
const std::string* showtitle(int code);
std::int32_t racepurse(int code);  // 0 for codes without a purse
std::int32_t claimprice(int code); // 0 unless claiming

// Series points for finishing in place 1..5 (0 for other places and codes). The caller
// applies the season's deadline for points.
int racepoints(int code, int place);

}  // namespace trevalon
