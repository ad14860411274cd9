#pragma once
// The breeding window: two retired horses, at least one of them the player's, make a foal
// that the player names. It is the only way a horse record is added after the new game.
#include "data/fileio.hpp"
#include "data/random.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "records/listpages.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevalon {

inline constexpr const char* breedcaption = "Breed Horses";
inline constexpr const char* pimpmessage =
    "What are you a horse pimp?   You need to own at least one of the horses you want to breed!!";
inline constexpr const char* nomothermessage = "No mother selected!";
inline constexpr const char* nofathermessage = "No father selected!";
inline constexpr const char* nonamemessage = "Need to select a name for baby";
inline constexpr const char* nameusedmessage = "That name has already been used!";
inline constexpr const char* bredmessage = " Breeding successful!";
inline constexpr const char* deadmessage = "This horse is dead!";
inline constexpr const char* castratedclickmessage = "This horse has been castrated";
// The refusals the game adds to the ones above.
inline constexpr const char* nogaitmessage = "Choose Trotter or Pacer for baby";
inline constexpr const char* horsesfullmessage = "There is no room for another horse: the game holds 2000 horses.";
inline constexpr const char* deadfathermessage = "The father is dead!";
inline constexpr const char* deadmothermessage = "The mother is dead!";
inline constexpr const char* geldedfathermessage = "The father has been castrated";
inline constexpr const char* geldedmothermessage = "The mother has been castrated";

// The orders of the big list, by the code the window keeps (`sortstate`).
enum class BreedOrder { Name = 1, Age, Owner, Races, Wins, Place, Show, Prize };

// One row of the big list, column by column.
struct BreedRow {
    int retired = 0;  // the retired.dat record the row was built from
    std::string lstName, lstAge, lstOwner, lstRaces, lstWins, lstPlace, lstShow, lstPrize;
    std::string lstalive, lstsex, lstcastrated;
};

enum class BreedGait { None = 0, Trotter = 1, Pacer = 2 };

struct Breeding {
    fs::path folder;
    SeasonState state;
    int R = 0;
    std::vector<HorseRecord> horses{1};
    std::vector<HorseRecord> retired{1};  // in retired.dat order, never reordered
    std::vector<StableRecord> stables{1};

    // The big list's order: retired record numbers, element 0 unused; each sort reorders it
    // in place, so equal keys keep the order the previous sort left.
    std::vector<int> order{0};
    int sortstate = 0;
    ListPages pages;
    std::vector<BreedRow> page;  // the rows shown

    // lststableretired: the player's retired horses, with their records.
    std::vector<std::string> lststableretired;
    std::vector<int> lststableretiredrecords;

    // The chosen parents as retired.dat records (0 none), kept through sorts and pages.
    int father = 0;
    int mother = 0;
    std::int64_t fee = 0;
    std::string lblfather, lblmother;
    std::string lblfee;  // blank until the first click in the big list
};

// The load: state, treva.ddd, horse.dat, retired.dat, stable.dat (a missing or short file is
// a FileError), then the name order on its first page.
void loadbreeding(Breeding& b, const fs::path& folder);

// A column button: sorts and shows a page (the current order's button redraws its page).
void breedsort(Breeding& b, BreedOrder order);
// "Next 40".
void breednextpage(Breeding& b);

// A click on row `row` of lststableretired: the horse becomes a parent by its sex, no test.
void pickownretired(Breeding& b, int row);
// A click on row `row` of the big list's page; the message for the player, if any.
std::optional<std::string> pickretired(Breeding& b, int row);

// The fee another stable asks for a horse of this class.
std::int64_t studfee(int raceclass);
// The foal's class from its ratings.
int foalclass(const HorseRecord& h);

// "Attempt This Breeding" with the name as typed (UTF-8) and the gait chosen. Returns the
// one message of the press; a success appends the foal as one step of the game.
std::string attemptbreeding(Breeding& b, const std::string& typedname, BreedGait gait, Rng& rng);

// The foal record m as the breeding makes it (draws in the game's order).
HorseRecord makefoal(int m, const std::string& name20, BreedGait gait, const std::string& father20,
                     const std::string& mother20, Rng& rng);

// A double click on a row of the big list: the name handed over in pass.dat (one step) and
// returned, for the horse card.
std::string handoverretired(Breeding& b, int row);

}  // namespace trevalon
