#pragma once
// Turning a race into results. Each runner is settled in the tick in which it crosses the
// line, in the order of crossing; once the last is in, the end-of-race steps save the records,
// write the history lines and the chart selector and settle the claims.
//
// The raceway window and a season run without windows call it the same way:
//
//     auto race = startrace(world, setup, rng);                 // nullopt: too few runners
//     if (race) {
//         while (!race->over())
//             for (const Finisher& f : race->tick(rng))
//                 settle(folder, world, book, *race, f);        // paid and counted as it crosses
//         endofrace(folder, world, *race, ticked, rng, showhorses);
//     }
//
// or, when nobody watches, settlerace(folder, world, book, *race, ticked, rng, true), which is
// that loop with the chart's lines kept in memory and written once, before endofrace (the
// same bytes, one write instead of one per finisher). The settlement makes no draws of its
// own; only the claims draw.
//
// The record book is the raceway's copy: a record that falls changes it here, and the upkeep
// writes records.out when the raceway closes. Driver and trainer records likewise reach their
// files only through the upkeep.
#include "data/random.hpp"
#include "data/statefiles.hpp"
#include "raceday/claims.hpp"
#include "raceday/race.hpp"
#include "season/world.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace trevalon {

// The share of place 1..5 of a purse: half, a quarter, 13, 8 and 4 in a hundred, in whole
// dollars cut down; nothing for a later place.
std::int64_t pursesplit(std::int64_t purse, int place);
// The owner's part of a share, four fifths to the nearest dollar.
std::int64_t ownershare(std::int64_t share);

// Points are given only before this day.
inline constexpr int pointsdeadline = 170;

// The form change of a finish: places 1 and 2 -15, 3 -8, 4 -5, later places + the place.
int formchange(int place);
// A horse's form and class after a finish (a class outside 1..10 is brought back into it).
struct FormAndClass {
    int form = 0;
    int raceclass = 0;
    bool operator==(const FormAndClass&) const = default;
};
FormAndClass formafter(int form, int raceclass, int place);

// Whether a winner's time takes the record: faster, or the same time to the fifth or better,
// so an equal time hands the record to the newer horse.
bool takesrecord(const RecordHolder& record, int seconds, int fifths);
// Whether a time beats a horse's best: strictly faster.
bool beatsbest(int besttime, int besttimefifths, int seconds, int fifths);

// Where a heat finisher goes: which qualifier list (pacing1..4.ddd), by name or by record
// number, and whether its line starts the file anew. `list` 0: this place of this code writes
// nothing.
struct HeatListEntry {
    int list = 0;
    bool byname = false;
    bool startsfile = false;
    bool operator==(const HeatListEntry&) const = default;
};
HeatListEntry heatlistentry(int code, int place);

// The news line of a championship winner (codes 55, 62 and 72); empty for any other code.
std::string championshipnews(int theday, int code, const std::string& horsename);
// The news line of a finish by one of the player's horses.
std::string playerfinishnews(int theday, int code, const std::string& horsename, int place, std::int64_t share);
// The finish list line: the place with its sign position, a blank and the 20-character name.
std::string finishlistline(int place, const std::string& horsename);

// What one finisher's settlement did, and what the raceway shows of it.
struct RaceSettlement {
    int place = 0;
    std::int64_t share = 0;  // the purse share; the owner's cash got ownershare() of it
    int points = 0;          // series points given
    bool newrecord = false;  // the winner took the track record
    // The line for List1; the window adds it only while "Dont Show Horses" is unticked.
    std::string listline;
    // The winner's time for lblfin; empty for the other places.
    std::string lblfin;
    // The newspaper lines appended to paper.out, in order.
    std::vector<std::string> news;
    bool operator==(const RaceSettlement&) const = default;
};

// `payfinish`: settles one finisher as it crosses, in the order of crossing. Moves the horse's
// form and class, gives its points (before day 170), writes it to the heat lists, pays the
// purse share to horse, owner, driver and trainer, counts the start for all four, checks the
// track record (the winner, first of all) and the horse's best time, appends the news, starts
// the race's chart file with the winner and writes the runner's chart line.
//
// The day and year are world.state's; the race's code, title and purse come from its code.
// Every record number of the finisher is checked before anything changes: a horse outside
// 1..numhorses is a FileError naming the day's entry file; an owner outside 0..numstables,
// a driver outside 0..numdrivers and a trainer outside 0..numtrainers name horse.dat,
// jockey.dat and trainer.dat. An owner, driver or trainer of 0 is none, and is not credited.
RaceSettlement settle(const std::filesystem::path& folder, World& world, RecordBook& book, const Race& race,
                      const Finisher& finisher);

// A race's chart lines held back until the race is over, so that the chart file is written
// once instead of being reopened for every finisher. `started`: the winner has crossed, so
// the file is begun afresh.
struct PendingChart {
    bool started = false;
    std::string lines;
};
// The same settlement with the chart line kept in `chart` instead of written.
RaceSettlement settle(const std::filesystem::path& folder, World& world, RecordBook& book, const Race& race,
                      const Finisher& finisher, PendingChart& chart);
// Writes the kept lines to the race's chart file, leaving the bytes the finisher-by-finisher
// writes would have left, and empties `chart`. A failure is a FileError naming the chart file.
void writechart(const std::filesystem::path& folder, const Race& race, PendingChart& chart);

// What the raceway shows after the end-of-race steps.
struct EndOfRace {
    std::vector<Claim> claims;
    std::string autoannounce;   // cleared after every race that is run
    bool openpostrace = false;  // load the chart window over the raceway
    int lblviewpast = 0;        // the index 0..11 of the label that reopens this race's chart
    bool operator==(const EndOfRace&) const = default;
};

// The end-of-race steps, once the last runner is in: every runner's history line appended in
// post order, transfer.ddd set to this race, horse.dat and stable.dat rewritten together
// (both synced to disk by one wait before either is renamed), then the claims of a claiming race with the boxes the player ticked. The chart window opens
// only while "Dont Show Horses" (`showhorses`) is unticked.
EndOfRace endofrace(const std::filesystem::path& folder, World& world, const Race& race, const ClaimTicks& ticked,
                    Rng& rng, bool showhorses);

// A whole race after its start, without a pause: every tick, every finisher settled as it
// crosses, then the end-of-race steps. The raceway's way when nobody watches, and a season's.
struct SettledRace {
    std::vector<RaceSettlement> finishers;  // in place order
    EndOfRace end;
    int ticks = 0;
};
SettledRace settlerace(const std::filesystem::path& folder, World& world, RecordBook& book, Race& race,
                       const ClaimTicks& ticked, Rng& rng, bool showhorses);

}  // namespace trevalon
