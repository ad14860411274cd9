#pragma once
// The daily upkeep the raceway runs as it closes: every stable pays its running costs,
// every horse's health, rest and training move on, the computer stables geld, swap staff
// and slate young horses for the auction, and the newspaper hears of it.
#include "data/random.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "season/world.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace trevalon {

// Daily stabling of a horse kept off its owner's property, by StableRecord.treatment 1..4:
// the fee, and the chance out of 3000 that the day is a poor one. Other levels pay nothing
// and draw nothing.
struct StablingTerms {
    int fee = 0;
    int poorchance = 0;  // a draw Int(Rnd x 3000) below this makes the day poor
    bool known = false;
};
StablingTerms stablingterms(int treatment);

inline constexpr int handwage = 33;
inline constexpr int ketoprofincost = 10;
inline constexpr int lasixcost = 15;
inline constexpr int trainingcost = 1;
inline constexpr int trainedratingcap = 95;

// What the paper says a slated youngster should fetch: the opening price the auction gives an
// owner's horse of the class its ratings earn there, before the auction's own random part.
std::int64_t slatedprice(const HorseRecord& horse);

// The retired horses the upkeep stables: records 1..R of retired.dat, element 0 unused.
// R comes from treva.ddd; a missing treva.ddd or a missing retired.dat means none. A count
// outside 0..2000, an unreadable count or a retired.dat shorter than R is a FileError.
std::vector<HorseRecord> loadretiredforupkeep(const std::filesystem::path& folder);

// The upkeep's charges and changes on the records in memory, in the game's order and with
// its draws, dated world.state.theday. Free slots (nextday 500) take no part. The retired
// horses are changed only in this copy (their health); their charges go to their owners.
// Returns the newspaper lines in the order they were written. Every owner and employer is
// checked first, so a bad number throws FileError before anything changes.
std::vector<std::string> upkeepcharges(World& world, std::vector<HorseRecord>& retired, Rng& rng);

// `upkeepday`, the raceway's unload: rewrites records.out from the record book, runs the
// charges on the world and the retired horses of the folder, appends the news to paper.out
// and writes stable.dat, jockey.dat, trainer.dat and horse.dat (all four synced by one wait,
// then renamed in that order). Nothing is written when a file it reads or a number in the
// world is bad.
void upkeepday(const std::filesystem::path& folder, World& world, const RecordBook& book, Rng& rng);

}  // namespace trevalon
