#pragma once
// Entries for the computer stables (and the player's horses marked "Auto-Schedule This Horse")
// in the races of the coming days, made each time the player goes to the races.
#include "data/random.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "season/world.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace trevalon {

// The race days one press of "Go To Races/Advance" fills: the next five, or 2..8 on day 1.
struct EntryWindow {
    int first = 0;
    int last = 0;
};
EntryWindow entrywindow(int theday);

// Whether the horse may be entered by the hub in a race with this code: gait, age, and class
// band or record. Two-year-olds fit only the baby races; series, invitational and dark codes
// fit nobody.
bool autoentry(const HorseRecord& horse, int code);

// The entry files of the days one action places horses in, each read and checked once and
// written back once, so that placing 860 horses does not reread and rewrite a file per horse.
// A day's file is read on first use; a missing or short file, or one holding a horse number
// outside 0..numhorses, is a FileError naming the file.
class EntryBook {
public:
    EntryBook(std::filesystem::path folder, int numhorses);
    Entries& day(int d);
    void markchanged(int d);
    // Rewrites every day that was changed, in day order.
    void save();

private:
    struct Day {
        Entries entries{};
        bool changed = false;
    };
    std::filesystem::path folder_;
    int numhorses_;
    std::map<int, Day> days_;
};

// Puts horse i into the first empty post of race slot `joinrace` (1..12) of day j and sets its
// HorseRecord.nextday to j. True when the horse was placed; false, with nothing changed, when
// the race is full or the horse is a free slot (HorseRecord.nextday 500), which is never entered.
// The caller writes the horses back; this form leaves the entry file to book.save().
bool attempttojoin(EntryBook& book, World& world, int j, int joinrace, int i);
// The same on the day's entry file itself: read, place, and rewrite it when the horse was placed.
bool attempttojoin(const std::filesystem::path& folder, World& world, int j, int joinrace, int i);

// "Go To Races/Advance": tries every horse of the computer stables, and every player's horse
// marked for automatic entry, against the races of the entry window in calendar order; writes
// the changed entry files and then every horse back to horse.dat. One draw per horse; a free
// slot (HorseRecord.nextday 500) is skipped whole and takes none.
// A day on which the horse already holds a post (an invitation or a series field, which leave
// HorseRecord.nextday alone) is passed over, so that no horse is posted twice on one day.
// `progress` receives Label4's text: "" at the start, "DONE" after the last horse.
// A race card holding an unknown code, or a bad entry file, in the window is a FileError
// naming the file; it is thrown before any file is written.
void computerentries(const std::filesystem::path& folder, World& world, Rng& rng,
                     const std::function<void(const std::string&)>& progress);

}  // namespace trevalon
