/*
 * Holds compile-time constants: file names, which callers join to a game folder as in `folder /
 * files::pass`, and the limits on records, days and races. Changing a file name here makes the
 * program look for a different file in folders that were saved earlier.
 */
#pragma once
// Names and sizes of the game's files, in one place.
#include <string>

namespace trevalon::files {

inline constexpr const char* horses = "horse.dat";
inline constexpr const char* retired = "retired.dat";
inline constexpr const char* stables = "stable.dat";
inline constexpr const char* trainers = "trainer.dat";
inline constexpr const char* drivers = "jockey.dat";
inline constexpr const char* pass = "pass.dat";
inline constexpr const char* history = "history.dat";
inline constexpr const char* state = "trevalon.ddd";
inline constexpr const char* retiredcount = "treva.ddd";
inline constexpr const char* honours = "horseinfo.hif";
inline constexpr const char* paper = "paper.out";
inline constexpr const char* recordbook = "records.out";
inline constexpr const char* autoadvance = "autoadvance.out";
inline constexpr const char* auctionover = "auctionover";
inline constexpr const char* money = "mon.dat";
inline constexpr const char* transfer = "transfer.ddd";

}  // namespace trevalon::files

namespace trevalon {

// Each of these six limits stays below 32767, the largest count the filling loadrecords accepts.
inline constexpr int maxhorses = 2000;
inline constexpr int maxretired = 2000;
inline constexpr int maxstables = 100;
inline constexpr int maxtrainers = 200;
inline constexpr int maxdrivers = 400;
inline constexpr int maxseasons = 1000;

// Lies beyond calendardays (365), so the mark cannot be taken for a day of the year.
inline constexpr int freeslotday = 500;  // HorseRecord.nextday of a free slot
inline constexpr int playerstable = 1;
inline constexpr int racesperday = 12;
inline constexpr int postsperrace = 10;
inline constexpr int lastraceday = 198;
inline constexpr int yearendday = 199;
inline constexpr int calendardays = 365;

}  // namespace trevalon
