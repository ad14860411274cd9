#pragma once
// The raceway: the day's twelve races posted one by one on its card, with the odds board and
// the claim boxes, each run on the oval and settled, and the day closed after the twelfth.
//
// The window only binds its controls to a `Raceway` and calls these functions:
//
//     Raceway rw = loadraceway(folder, rng);             // the window's load
//     RacewayState s = nextrace(rw, rng);                // a press of "Next Race"
//     while (s == RacewayState::racing) s = racetick(rw, rng);   // from a timer, one a frame
//
// A press runs as far as it can without a watcher: the first press posts race 1 (or, on a day
// a crash cut off, the first race not yet settled); a press
// with "Dont Show Horses" ticked and no always-watched runner on the card runs the rest of
// the day at once, through the day end. A race that somebody watches stops the press at its
// start; every tick of it is then one call of `racetick`, and its last tick settles it and
// goes on as the press would have. The race itself does not know whether it is watched.
#include "data/commit.hpp"
#include "data/random.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "raceday/claims.hpp"
#include "raceday/race.hpp"
#include "season/world.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trevalon {

inline constexpr int racewaytimerms = 3000;
inline constexpr const char* nextracecaption = "Next Race";
inline constexpr const char* showhorsescaption = "Dont Show Horses";
inline constexpr const char* highspeedcaption = "High Speed Sim";
inline constexpr const char* recordsheading = "Rc  Wn Pl Sw";
inline constexpr const char* oddsboardheading = "ODDS BOARD";
inline constexpr const char* racewayheading = "Kestmoor Raceway";
inline constexpr const char* viewpastheading = "View Earlier Races";
inline constexpr const char* autoshowingtext = "Auto showing ";
// The card of a race that too few horses hold: it is passed over at the next press.
inline constexpr const char* notruntext = "This race will not be run: fewer than 7 starters.";
// numrace once the twelfth race is settled: the next press ends the day.
inline constexpr int dayover = 13;

// One dot on the oval as the window shows it: the top-left corner of its box in twips.
struct DotView {
    int left = 0;
    int top = 0;
    bool visible = false;
    bool operator==(const DotView&) const = default;
};

// Where the day stands after a press or a tick.
enum class RacewayState {
    waiting,  // a card is up; the player (or the timer) presses next
    racing,   // a watched race is on the oval; the window ticks it
    dayended, // the day end has run; the hub comes back
};

struct Raceway {
    std::filesystem::path folder;

    // The game as the load read it; world.state holds theday, theyear, Stable, the counts and
    // the name-list counters. The only copy of the records while the raceway is open.
    World world;
    RecordBook book;  // pacer .. trotterrace
    int autoadvance = 0;
    int trackroll = 0;
    int numrace = 0;
    bool firstcall = false;
    bool autoshow = false;

    // Per race slot 1..13 (element 0 unused; slot 13 holds no race).
    std::array<int, 14> racecode{};
    std::array<std::string, 14> racetitle;
    std::array<std::int32_t, 14> racepurse{};
    std::array<std::int32_t, 14> claimprice{};
    Entries dayentries{};
    RacePosts raceentries{};
    std::array<int, 10> oddsrating{};
    std::array<HorseRecord, 10> sorted{};  // the posted runners' records, sorted for the odds board

    // The controls.
    bool Showhorses = true;
    bool Highspeed = true;
    std::string racetype, lblpurse;
    std::string Label12, Label13 = "FAST", lblDay, lblRace, autoannounce;
    // Empty, or `notruntext` on the card of a race that will not be run.
    std::string lblnotrun;
    std::array<std::string, 10> horseinrace, theowner, jockeyracing;
    std::array<std::string, 10> horraces, horwins, horplace, horshow, horprize;
    std::array<std::string, 10> hisodds, actualodds;
    ClaimBoxes Claimhorse;
    std::vector<std::string> List1;
    ToteBoard tote;  // lblfq, lblsq, lbltq, lblfin
    std::array<bool, 12> lblviewpast{};  // visible
    std::array<DotView, 10> Shape1{};

    // The race on the oval, from its start to its settlement.
    std::optional<Race> race;
    // A watched race's files, held from its start until its settlement publishes them whole.
    std::unique_ptr<FileCommit> racecommit;
    // How the generator is seeded at the load, at each race start and before each odds board.
    RaceSeeder seeder = clockseeder;
    bool dayended = false;
    // Set by a race settled while "Dont Show Horses" was unticked: the chart window opens
    // over the raceway. The window clears it once it has opened the chart.
    bool chartwindow = false;
};

// The window's load: autoadvance.out, the track roll (drawn before the generator is seeded),
// records.out, the seeding, the season state and the four record files, the day's card and
// its entries, and how far the day had come (raceday.ddd): the races a crash left settled stay
// settled, with their past-race labels. A missing or malformed file, a code the card cannot
// hold, or an entry outside 0..numhorses is a FileError naming the file. Nothing is posted yet.
Raceway loadraceway(const std::filesystem::path& folder, Rng& rng, RaceSeeder seeder = clockseeder);

// A press of "Next Race" (`Command3`): `runrace` below race 13, the day end at 13, and the
// no-display chain. Does nothing while a race is on the oval or after the day end.
RacewayState nextrace(Raceway& rw, Rng& rng);

// One tick of the watched race; its last tick settles it and goes on as the press would.
RacewayState racetick(Raceway& rw, Rng& rng);

// Whether the race that starts now is shown on the oval: the dots stay hidden, and the race
// runs inside the press, while "Dont Show Horses" is ticked and no always-watched horse runs.
bool racewatched(const Raceway& rw);

// Whether a tick of `Timer1` presses "Next Race".
bool timerfires(const Raceway& rw);

// The close box before the day's end: the race on the oval runs to its end, then the day
// is pressed through to its end unwatched, exactly as the presses would have done it,
// with no window opened. Does nothing once the day has ended, so nothing is run twice.
void closeraceway(Raceway& rw, Rng& rng);

// `postcard`: the card of race `numrace`, its claim boxes, and the odds board while
// "Dont Show Horses" is unticked.
void postcard(Raceway& rw, Rng& rng);
// Whether the posted card is a race that will be run: it holds at least 7 starters.
bool racewillrun(const Raceway& rw);

// The odds board of the posted card (seeds the generator first).
void oddsboard(Raceway& rw, Rng& rng);

// A click on `lblviewpast`(i): writes transfer.ddd with the day and race i + 1. False, with
// nothing written, when the label is hidden or i is outside 0..11.
bool viewpast(Raceway& rw, int i);
// A click on `horseinrace`(i): the caption padded to 20 characters becomes record 1 of pass.dat.
bool horseclick(Raceway& rw, int i);

// The inner rail of the oval in twips, as the dots of lane 1 travel it (one point at each
// end of every straight); the last point meets the first. The window draws the track from it.
struct TwipPoint {
    int x = 0;
    int y = 0;
};
std::vector<TwipPoint> ovalrail();
// The finish line `Line1`.
inline constexpr TwipPoint finishfrom{9120, 2280};
inline constexpr TwipPoint finishto{10680, 2280};
// A dot's box, and the start of post 0.
inline constexpr int dotwidth = 135;
inline constexpr int dotheight = 75;
inline constexpr int dotdiameter = 75;
inline constexpr int laneapart = 120;

// How far the track reaches outside the rail, and the start below the first turn, where the
// field leaves the gate up to ten lanes wide.
inline constexpr int trackwidth = 7 * laneapart;
struct TwipRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
inline constexpr TwipRect startchute{9120, 2100, 9120 + 21 * laneapart / 2, 4350};
// Whether a point lies on the track the window draws: outside the rail and within the track's
// width of it, or in the start.
bool ontrack(int x, int y);

// The dots' colours by post, red, green, blue.
struct DotColour {
    int r, g, b;
};
inline constexpr std::array<DotColour, 10> dotcolours{{{255, 0, 0},
                                                       {0, 0, 192},
                                                       {255, 255, 255},
                                                       {128, 255, 128},
                                                       {0, 0, 0},
                                                       {255, 255, 0},
                                                       {255, 192, 255},
                                                       {128, 128, 128},
                                                       {128, 0, 128},
                                                       {0, 255, 255}}};

}  // namespace trevalon
