#pragma once
// The sell window: the player offers one of the stable's horses to the computer stables.
// A double click looks for a buyer and prices the horse; "Accept Offer" hands the horse and
// the money over at once.
#include "data/fileio.hpp"
#include "data/random.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "records/figuretexts.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevalon {

inline constexpr const char* sellcaption = "Sell A Horse";
inline constexpr const char* searchingtext = "Searching for offers........";
inline constexpr const char* noofferstext = "No Offers";
inline constexpr const char* soldtext = "Horse sold to ";

// The searched horse's figures are among what its labels show.
struct SellHorse : FigureTexts {
    fs::path folder;
    SeasonState state;
    std::vector<HorseRecord> horses{1};
    std::vector<TrainerRecord> trainers{1};
    std::vector<StableRecord> stables{1};
    std::vector<DriverRecord> drivers{1};
    // Whether the load read stable.dat whole: a sale rewrites it, and a copy with holes
    // would blank the stables it could not read.
    bool stablesread = false;

    // Drawn once an opening; added to every offer for a horse of class 5 or more.
    int addsome = 0;

    // List1: the player's horses, each row with the record it was built from.
    std::vector<std::string> List1;
    std::vector<int> List1records;

    // The horse of the search under way or of the offer shown, and the offer itself.
    int whichhorse = 0;
    int whichstable = 0;
    std::int64_t saleoffer = 0;
    // Set only while an offer for `whichhorse` stands; a new search clears it first.
    bool offerstands = false;

    // What the labels show.
    bool Label2visible = false;
    bool acceptvisible = false;
    std::string thename;
    std::string lblAge, lbltype;
    std::string lblscheduled;
    std::string stableoffer, offeramount;
};

// The load: the generator is seeded (by the caller, from the clock) before this draws
// `addsome`; then the state and records are read, reading on past a missing or short file.
void loadsellhorse(SellHorse& s, const fs::path& folder, Rng& rng);

// A double click on row `row` of List1: the horse.dat records are read again and the search
// begins ("Searching for offers........" shows, no offer stands). False for a row that is
// not in the list, and then nothing changes.
bool beginsearch(SellHorse& s, int row);

// The end of the search's pause: the horse's figures, the buyer search and the offer.
void finishsearch(SellHorse& s, Rng& rng);

// What the buyer search found: the stable, or 0 for none. Draws up to fifty times.
int findbuyer(const SellHorse& s, Rng& rng);

// The offer for horse `h`: base by class, the adjustments, the random part, `addsome`.
std::int64_t priceoffer(const HorseRecord& h, int addsome, Rng& rng);

// "Accept Offer": the sale as one step of the game. Returns the message for the player
// ("Horse sold to " and the buyer's name), or nothing when no offer stands.
std::optional<std::string> acceptoffer(SellHorse& s);

// The type word: "Colt"/"Filly" below age 3, "Horse"/"Mare" from 3.
std::string selltype(const HorseRecord& h);

}  // namespace trevalon
