/*
 * Places horses in the races of the coming days. computerentries walks the horses, autoentry
 * judges each against the codes on a day's card, and attempttojoin fills a post in the EntryBook
 * and marks the horse's nextday. The book holds each day's entries in memory, so later horses see
 * the posts taken by earlier ones, and its changed days reach the disk only through save. The
 * horse records are saved separately, after the entries.
 */
#include "season/entries.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "season/racecodes.hpp"

#include <stdexcept>
#include <vector>

namespace trevalon {

namespace {

// Compared with a strict less-than: a horse five days past its race is held back, one at six may
// enter.
constexpr int restdays = 6;
constexpr int seriesmarkday = 75;  // after this day a horse qualified for a series waits for it

// The class bands of the ordinary pace codes 1..10; the trot codes share them.
bool classfits(int pacecode, int raceclass) {
    // The bands overlap, so one horse may fit several codes: class 4 fits 5, 6 and 7, and class 7
    // fits 8, 9 and 10.
    switch (pacecode) {
        case 1:
        case 2: return raceclass == 1 || raceclass == 2;
        case 3: return raceclass == 2 || raceclass == 3;
        case 4: return raceclass == 3;
        case 5: return raceclass == 3 || raceclass == 4;
        case 6: return raceclass == 4;
        case 7: return raceclass == 4 || raceclass == 5;
        case 8: return raceclass >= 5 && raceclass <= 7;
        case 9: return raceclass >= 6 && raceclass <= 8;
        case 10: return raceclass >= 7;
        default: return false;
    }
}

// All limits are exclusive: a horse with three wins fits code 12 but not 11, and career winnings
// of exactly 100,000 fit 16 but not 15.
bool recordfits(int pacecode, const HorseRecord& h) {
    switch (pacecode) {
        case 11: return h.wins < 2;
        case 12: return h.wins < 4;
        case 13: return h.careerwins < 2;
        case 14: return h.careerwins < 4;
        case 15: return h.careerprize < 100000;
        case 16: return h.careerprize < 250000;
        default: return false;
    }
}

constexpr int trottergait = 1;
constexpr int pacergait = 2;

}  // namespace

EntryWindow entrywindow(int theday) {
    if (theday == 1) return {2, 8};
    return {theday + 1, theday + 5};
}

bool autoentry(const HorseRecord& horse, int code) {
    int pacecode = code;
    int gait = pacergait;
    // Taking off the offset lets the pace bands serve both gaits. A code outside this range is
    // kept whole, so the dark code 999 matches no band below.
    if (code > trotcodeoffset && code < 2 * trotcodeoffset) {
        pacecode = code - trotcodeoffset;
        gait = trottergait;
    }
    if (horse.gait != gait) return false;
    // This must come before the bands, since a two-year-old with few wins would otherwise pass the
    // record tests of codes 11 to 16.
    if (horse.age == 2) return pacecode == 40;
    if (horse.age < 2) return false;
    if (pacecode >= 1 && pacecode <= 10) return classfits(pacecode, horse.raceclass);
    if (pacecode >= 11 && pacecode <= 16) return recordfits(pacecode, horse);
    return false;
}

EntryBook::EntryBook(std::filesystem::path folder, int numhorses) : folder_(std::move(folder)), numhorses_(numhorses) {}

// The reference stays valid while other days are loaded, because a std::map does not move its
// elements. The day is stored only after all its posts pass the check, so a failed read leaves
// nothing behind in the book.
Entries& EntryBook::day(int d) {
    auto it = days_.find(d);
    if (it != days_.end()) return it->second.entries;
    Day fresh;
    fresh.entries = readentries(folder_, d);
    for (int r = 0; r < racesperday; ++r)
        for (int p = 0; p < postsperrace; ++p) {
            int h = fresh.entries[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)];
            if (h < 0 || h > numhorses_)
                throw FileError(entryname(d), "race " + std::to_string(r + 1) + " post " + std::to_string(p + 1) +
                                                  " holds horse " + std::to_string(h) + ", outside 0.." +
                                                  std::to_string(numhorses_));
        }
    return days_.emplace(d, fresh).first->second.entries;
}

void EntryBook::markchanged(int d) {
    auto it = days_.find(d);
    // A day that was never loaded has no entries to write back, so marking it does nothing.
    if (it != days_.end()) it->second.changed = true;
}

void EntryBook::save() {
    for (auto& [d, day] : days_)
        if (day.changed) {
            writeentries(folder_, d, day.entries);
            // Cleared only after the write returns, so a day whose write throws keeps its mark for
            // another save.
            day.changed = false;
        }
}

bool attempttojoin(EntryBook& book, World& world, int j, int joinrace, int i) {
    if (joinrace < 1 || joinrace > racesperday) throw std::invalid_argument("race slot " + std::to_string(joinrace));
    if (!validhorse(world, i)) throw std::invalid_argument("horse " + std::to_string(i));
    HorseRecord& horse = world.horses[static_cast<std::size_t>(i)];
    if (isfreeslot(horse)) return false;
    // Taken by reference, so the post filled below changes the book's own copy of the day.
    auto& race = book.day(j)[static_cast<std::size_t>(joinrace - 1)];
    for (int& post : race)
        if (post == 0) {
            // The record number, not HorseRecord.id: the post must name this very record.
            post = i;
            // computerentries skips a horse whose nextday is 1 or more, so this is what stops a
            // second entry on a later pass.
            horse.nextday = static_cast<std::int16_t>(j);
            book.markchanged(j);
            return true;
        }
    return false;
}

bool attempttojoin(const std::filesystem::path& folder, World& world, int j, int joinrace, int i) {
    EntryBook book(folder, world.state.numhorses);
    bool placed = attempttojoin(book, world, j, joinrace, i);
    // When the horse was not placed the day is unmarked, and this writes nothing.
    book.save();
    return placed;
}

namespace {

bool postedon(const Entries& entries, int horse) {
    for (const auto& race : entries)
        for (int post : race)
            if (post == horse) return true;
    return false;
}

}  // namespace

// Entries and cards are read and checked while the horses are being placed, and both saves wait
// until the loop is over. Horses go in record order, so lower numbers get the first pick of the
// posts.
void computerentries(const std::filesystem::path& folder, World& world, Rng& rng,
                     const std::function<void(const std::string&)>& progress) {
    if (progress) progress("");
    const EntryWindow window = entrywindow(world.state.theday);
    EntryBook book(folder, world.state.numhorses);

    // Cards are read once per day and checked whole: a code we do not know is a broken card.
    std::map<int, RaceCard> cards;
    auto cardof = [&](int d) -> const RaceCard& {
        auto it = cards.find(d);
        if (it != cards.end()) return it->second;
        RaceCard card = readracecard(folder, d);
        for (int s = 0; s < racesperday; ++s)
            if (!racecodeinfo(card[static_cast<std::size_t>(s)]))
                throw FileError(racecardname(d), "race " + std::to_string(s + 1) + " has the unknown code " +
                                                     std::to_string(card[static_cast<std::size_t>(s)]));
        return cards.emplace(d, card).first->second;
    };

    const int numhorses = world.state.numhorses;
    // Element 0 is not a horse, so a count of 860 needs 861 elements.
    if (numhorses < 0 || world.horses.size() < static_cast<std::size_t>(numhorses) + 1)
        throw std::invalid_argument("the world holds fewer horses than its count");
    for (int i = 1; i <= numhorses; ++i) {
        const HorseRecord& horse = world.horses[static_cast<std::size_t>(i)];
        // A free slot is no horse: it is skipped whole, its draw included, as the upkeep and the
        // year end skip it.
        if (isfreeslot(horse)) continue;
        bool candidate = horse.owner != playerstable || horse.autoschedule == 1;
        // Every horse takes its draw, so one seed gives the same entries whoever owns them.
        bool dropped = rng.uniform(1, 10) <= 2;
        // These two rules come after the draw and can only add to the drops it made, never lift
        // one.
        if (world.state.theday > seriesmarkday && horse.seriesentry > 0) dropped = true;
        if (horse.dayssincerace < restdays) dropped = true;
        if (!candidate || dropped || horse.nextday >= 1) continue;

        bool placed = false;
        // The earliest day wins, then the lowest slot. If the horse fits slots 3 and 5 and slot 3
        // is full, attempttojoin returns false and slot 5 is tried; once placed, both loops end.
        for (int d = window.first; d <= window.last && !placed; ++d) {
            // An invitation or a series field may already have posted the horse on day d
            // without entering it (nextday stays 0): a second post would race it twice that day.
            if (postedon(book.day(d), i)) continue;
            const RaceCard& card = cardof(d);
            for (int slot = 1; slot <= racesperday && !placed; ++slot)
                if (autoentry(horse, card[static_cast<std::size_t>(slot - 1)]))
                    placed = attempttojoin(book, world, d, slot, i);
        }
    }

    if (progress) progress("DONE");
    book.save();
    savehorses(folder, world);
}

}  // namespace trevalon
