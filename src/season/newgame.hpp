#pragma once
// Starting a new game: the player names the stable and the whole world is made afresh in
// the game folder, day 1 of 2001, with the computer stables' first entries already made.
#include "data/dialogs.hpp"
#include "data/random.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace trevalon {

inline constexpr const char* stablenameprompt = "What is your stables name";
// The characters of a stable name that stable.dat keeps, and so all the input box takes.
inline constexpr std::size_t stablenamewidth = 25;

inline constexpr int newgamehorses = 860;
inline constexpr int newgameownedhorses = 770;  // 771..860 are free slots for the auction
inline constexpr int newgametrainers = 200;
inline constexpr int newgamestables = 100;
inline constexpr int newgamedrivers = 400;
inline constexpr int newgameyear = 2001;
inline constexpr int newgamefirstentrydays = 5;
// Lines the new game reads from the three horse name lists.
inline constexpr int newgamemalenames = 1000;
inline constexpr int newgamefemalenames = 510;
inline constexpr int newgameeithernames = 1472;

// Asks "What is your stables name" in the input box, which takes at most 25 characters; an
// empty answer, one of blanks alone, or cancel leaves
// everything as it was (returns false). A name that checkplayername refuses gets its message
// and the box again; nothing is written. The name lists are checked before any file is
// written; a missing or short list is a message naming the file, and false. Seeds the
// generator from the clock before the world is made. A failure while writing the new world
// is a FileError for the caller.
bool runnewgame(const std::filesystem::path& folder, Dialogs& dialogs, Rng& rng,
                const std::function<void(const std::string&)>& progress);

// The world creation itself with a given Windows-1252 stable name (for tests, benchmarks
// and the season program); one seed gives one world, byte for byte. Every name list is
// read before anything is written, so a missing or short list (FileError) leaves the folder
// as it was. A name that is empty or blank or holds a comma, a double quote, a slash, a backslash or a
// control character is std::invalid_argument. `progress` receives "Loaded" after the calendar
// and then the number of each horse as its first entry is made.
void createnewgame(const std::filesystem::path& folder, const std::string& stablename, Rng& rng,
                   const std::function<void(const std::string&)>& progress);

// A new horse's extra roll and six ratings (20..84), drawn in the order every new horse draws
// them, the new game's and the auction's alike.
void drawratings(HorseRecord& horse, Rng& rng);

// Twice the speed plus acceleration, stamina, control and leg work.
int classsum(const HorseRecord& horse);
// The class a new horse gets from its class sum.
int newgameclass(int classsum);
// Whether the first entries of a new game may put the horse in a race of this code.
bool firstentryfits(const HorseRecord& horse, int racecode);

// The hub's line after the new game: the male, female and either-sex name counters, each with
// its sign position, joined by "-" (" 344- 170- 346").
std::string namecounterscaption(const SeasonState& state);

// True for the names of files an earlier game leaves that the new world would read as its
// own: the qualifier, invitation and series lists, race charts, the chart selector, horse
// history files of this and the previous season, the horse hand-over and retired horses.
bool isearliergamefile(const std::string& filename);

}  // namespace trevalon
