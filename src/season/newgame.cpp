/*
 * Builds a new game in a folder: it removes the earlier game's files, makes horses, trainers,
 * stables and drivers in memory, draws the calendar, enters the first races and saves the world.
 * Two entry points share one builder; one throws on a bad name or list, the other asks and reports
 * through dialogs. Both read the name lists before the builder touches the folder. One random
 * generator serves the whole build, so moving a call that draws from it changes the game a given
 * seed produces.
 */
#include "season/newgame.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/namelists.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "season/calendar.hpp"
#include "season/entries.hpp"
#include "season/world.hpp"

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace trevalon {

namespace {

using Progress = std::function<void(const std::string&)>;

struct NameLists {
    std::vector<std::string> male, female, either, trainers, stables, drivers;
};

// A horse name becomes part of its history file's name, so a list name that could leave the
// folder or break the name is refused before anything is written.
void checkhorsenames(const std::vector<std::string>& names, const char* list) {
    for (std::size_t i = 0; i < names.size(); ++i)
        for (char ch : names[i]) {
            // char may be signed, and an accented letter above 0x7F would then compare as negative
            // and be refused as a control character.
            auto b = static_cast<unsigned char>(ch);
            if (ch == '/' || ch == '\\' || b < 0x20 || b == 0x7F)
                throw FileError(list, "name " + std::to_string(i + 1) + " holds a character a file name cannot hold");
        }
}

// Only the horse lists get the character test, because only horse names become part of file names
// here.
NameLists readnewgamelists(const std::filesystem::path& folder) {
    NameLists l;
    l.male = readnamelist(folder / "mhname.txt", newgamemalenames);
    l.female = readnamelist(folder / "fhname.txt", newgamefemalenames);
    l.either = readnamelist(folder / "bhname.txt", newgameeithernames);
    l.trainers = readnamelist(folder / "tname.txt", newgametrainers);
    l.stables = readnamelist(folder / "sname.txt", newgamestables);
    l.drivers = readnamelist(folder / "driver.txt", newgamedrivers);
    checkhorsenames(l.male, "mhname.txt");
    checkhorsenames(l.female, "fhname.txt");
    checkhorsenames(l.either, "bhname.txt");
    return l;
}

void checkstablename(const std::string& name) {
    if (trimmed(name).empty()) throw std::invalid_argument("a new game needs a stable name");
    for (char ch : name) {
        auto b = static_cast<unsigned char>(ch);
        if (ch == ',' || ch == '"' || ch == '/' || ch == '\\' || b < 0x20 || b == 0x7F)
            throw std::invalid_argument("a stable name may not hold a comma, a double quote, / or \\ or a control character");
    }
}

// "hse" and "pre" with the 20-character name and ".ddd": a horse's history of this season
// and of the last.
constexpr std::string_view historystem = "hse";
constexpr std::string_view previousstem = "pre";
constexpr std::string_view listext = ".ddd";

// The padding blanks stay in the name: ishorsefilename knows these files by their length of 3 + 20
// + 4 = 27 characters, so a trimmed name would leave a file that the next new game does not
// remove.
std::string historyfilename(const std::string& name20) {
    return std::string(historystem) + name20 + std::string(listext);
}

// The end of a number with its sign position (" 5", "-12") starting at pos, written the way
// the game writes it (no leading zeros); npos when there is none.
std::size_t signednumberend(std::string_view s, std::size_t pos) {
    if (pos >= s.size() || (s[pos] != ' ' && s[pos] != '-')) return std::string_view::npos;
    std::size_t b = pos + 1, e = b;
    while (e < s.size() && s[e] >= '0' && s[e] <= '9') ++e;
    // Refuses a missing digit, a leading zero as in " 05", and "-0", while " 0" passes. The test
    // for no digits comes first because s[b] may then lie past the end.
    if (e == b || (s[b] == '0' && e - b > 1) || (s[pos] == '-' && s[b] == '0')) return std::string_view::npos;
    return e;
}

// For "results 12 3.ddd" with two numbers, pos runs 7, 10, 12 and the rest must equal the
// extension. Nothing may be left over, so "invite 9 old.ddd" is no match and stays in the folder.
bool isnumberedname(std::string_view f, std::string_view stem, int numbers, std::string_view ext) {
    if (f.size() < stem.size() + ext.size() || f.substr(0, stem.size()) != stem) return false;
    std::size_t pos = stem.size();
    for (int n = 0; n < numbers; ++n) {
        pos = signednumberend(f, pos);
        if (pos == std::string_view::npos) return false;
    }
    return f.substr(pos) == ext;
}

// The 20 characters in the middle may be anything. The length test comes first, as it keeps the
// subtraction below from wrapping under zero.
bool ishorsefilename(std::string_view f, std::string_view stem) {
    return f.size() == stem.size() + 20 + listext.size() && f.substr(0, stem.size()) == stem &&
           f.substr(f.size() - listext.size()) == listext;
}

void removeearliergame(const std::filesystem::path& folder) {
    // The state file goes first: should the new game fail halfway, the folder then holds no
    // game the hub would open, rather than a mixture of two.
    removefile(folder / files::state);
    // Opening and stepping report through ec instead of throwing; either failure ends the loop and
    // becomes the FileError below.
    std::error_code ec;
    // Paths are gathered first and removed after the scan, because it is unspecified whether a
    // running directory iterator notices files removed under it.
    std::vector<std::filesystem::path> doomed;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read is passed over without ending
        // the scan.
        std::error_code kind;
        if (it->is_regular_file(kind) && isearliergamefile(it->path().filename().string())) doomed.push_back(it->path());
    }
    if (ec) throw FileError(folder.filename().string(), "the game folder cannot be read: " + ec.message());
    // The calendar is written again whole; taking the old days away first spares the file
    // system the flush it makes for every file replaced by a rename.
    for (int d = 1; d <= calendardays; ++d) {
        doomed.push_back(folder / racecardname(d));
        doomed.push_back(folder / entryname(d));
    }
    for (const auto& p : doomed) removefile(p);
}

// Age goes by record number, and only horses 71 to 100 take a random draw for it. From 101 to 500
// whole division adds a year per hundred: 101 and 200 give 3, 201 gives 4, 500 gives 6.
int newgameage(int i, Rng& rng) {
    if (i <= 10) return 2;
    if (i <= 40) return 0;
    if (i <= 70) return 1;
    if (i <= 100) return rng.uniform(3, 6);
    if (i <= 500) return 3 + (i - 101) / 100;
    if (i <= 600) return 7;
    return 8;
}

// Each counter is both the number of names used and the index of the next, so no list entry is
// handed out twice.
struct NameCounters {
    int male = 0, female = 0, either = 0;
};

void pickhorsename(HorseRecord& h, const NameLists& lists, NameCounters& used, Rng& rng) {
    // 1 and 2 take a male name, 3 a female one, 4 and 5 one from the either-sex list.
    int k = rng.uniform(1, 5);
    // The female list read holds 510 names; once they are used the either-sex list serves.
    if (k == 3 && used.female >= static_cast<int>(lists.female.size())) k = 4;
    std::string name;
    if (k <= 2) {
        name = lists.male.at(static_cast<std::size_t>(used.male++));
        h.namegender = 1;
        h.sex = 1;
    } else if (k == 3) {
        name = lists.female.at(static_cast<std::size_t>(used.female++));
        h.namegender = 2;
        h.sex = 2;
    } else {
        name = lists.either.at(static_cast<std::size_t>(used.either++));
        h.namegender = static_cast<std::int16_t>(rng.uniform(1, 2));
        h.sex = static_cast<std::int16_t>(rng.uniform(1, 2));
    }
    h.name = padded(name, 20);
}

std::int16_t draw16(Rng& rng, int a, int b) { return static_cast<std::int16_t>(rng.uniform(a, b)); }

}  // namespace

// Leaves raceclass alone, so a caller that wants the class to match must set it afterwards, as
// createhorse does.
void drawratings(HorseRecord& h, Rng& rng) {
    h.extraroll = draw16(rng, 1, 5);
    h.speed = draw16(rng, 20, 84);
    h.acceleration = draw16(rng, 20, 84);
    h.stamina = draw16(rng, 20, 84);
    h.reserverating = draw16(rng, 20, 84);
    h.control = draw16(rng, 20, 84);
    h.legwork = draw16(rng, 20, 84);
}

namespace {

HorseRecord createhorse(int i, const NameLists& lists, NameCounters& used, Rng& rng) {
    HorseRecord h;
    pickhorsename(h, lists, used, rng);
    h.id = static_cast<std::int16_t>(i);
    h.age = static_cast<std::int16_t>(newgameage(i, rng));
    h.owner = 0;
    drawratings(h, rng);
    h.raceclass = static_cast<std::int16_t>(newgameclass(classsum(h)));
    h.gait = rng.uniform(0, 2) == 0 ? 1 : 2;
    h.health = 100;
    h.besttime = 200;
    h.dayssincerace = 7;
    h.father = padded("Unknown", 20);
    h.mother = padded("Unknown", 20);
    // Horses past the owned ones are complete records marked as free slots: they use up a name and
    // get a history file, but no owner and no first race.
    if (i > newgameownedhorses) h.nextday = freeslotday;
    return h;
}

TrainerRecord createtrainer(int i, const std::string& name, Rng& rng) {
    TrainerRecord t;
    t.id = static_cast<std::int16_t>(i);
    t.name = padded(name, 25);
    t.generalskill = draw16(rng, 30, 69);
    t.accelskill = draw16(rng, 30, 69);
    t.reserved27 = draw16(rng, 20, 59);
    t.reserved77 = draw16(rng, 30, 69);
    t.reserved73 = draw16(rng, 30, 69);
    t.reserved35 = draw16(rng, 30, 69);
    t.accelbias = draw16(rng, 30, 69);
    t.speedbias = draw16(rng, 30, 69);
    t.staminabias = draw16(rng, 30, 69);
    t.reserved67 = draw16(rng, 30, 69);
    t.classjudgement = draw16(rng, 30, 69);
    t.speedskill = draw16(rng, 30, 69);
    t.reserved33 = draw16(rng, 30, 69);
    // Trainers 2 to newgamestables work for the stable of their own number. Trainer 1 gets 0, so
    // the player starts without one and hubauction turns the player away until one is hired.
    t.employer = static_cast<std::int16_t>(i >= 2 && i <= newgamestables ? i : 0);
    return t;
}

StableRecord createstable(int i, const std::string& name) {
    StableRecord s;
    s.id = static_cast<std::int16_t>(i);
    s.name = padded(name, 25);
    // The player starts with a tenth of the cash a computer stable gets.
    s.cash = i == playerstable ? 1000000 : 10000000;
    s.treatment = 1;
    s.reserved55 = 1;
    return s;
}

DriverRecord createdriver(int i, const std::string& name, Rng& rng) {
    DriverRecord d;
    d.id = static_cast<std::int16_t>(i);
    d.name = padded(name, 25);
    d.employer = static_cast<std::int16_t>(i >= 2 && i <= newgamestables ? i : 0);
    d.reserved55 = draw16(rng, 20, 49);
    d.reserved57 = draw16(rng, 20, 49);
    d.control = draw16(rng, 20, 49);
    d.reserved61 = draw16(rng, 20, 49);
    d.reserved63 = draw16(rng, 20, 49);
    d.maneuvering = draw16(rng, 20, 49);
    d.reserved67 = draw16(rng, 20, 49);
    d.reserved69 = draw16(rng, 20, 49);
    d.reserved71 = draw16(rng, 20, 49);
    return d;
}

// The computer stables' horses go into the races of days 1 to 5, each at most once, into the
// first free post of the first fitting race in day and slot order.
void makefirstentries(const std::filesystem::path& folder, World& w, const Progress& progress) {
    constexpr int days = newgamefirstentrydays;
    std::array<RaceCard, days> cards{};
    // The cards are read once up front, since each horse may have to look through all of these
    // days.
    for (int d = 1; d <= days; ++d) cards[static_cast<std::size_t>(d - 1)] = readracecard(folder, d);
    EntryBook book(folder, w.state.numhorses);
    for (int i = 1; i <= newgameownedhorses; ++i) {
        if (progress) progress(std::to_string(i));
        const HorseRecord& h = w.horses[static_cast<std::size_t>(i)];
        bool placed = false;
        // The fit is tested before the attempt, so a horse tries only races that suit it; after a
        // failed attempt the search goes on with the next slot, then the next day. A horse that
        // finds no place stays unentered, as all those under two do.
        for (int d = 1; d <= days && !placed; ++d)
            for (int slot = 1; slot <= racesperday && !placed; ++slot)
                placed = firstentryfits(h, cards[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(slot - 1)]) &&
                         attempttojoin(book, w, d, slot, i);
    }
    book.save();
}

// The name must be checked and the lists read before the call, since removing the earlier game is
// the first step. An empty progress is allowed.
void buildnewgame(const std::filesystem::path& folder, const std::string& stablename, const NameLists& lists, Rng& rng,
                  const Progress& progress) {
    // The whole world, or the earlier game as it stood.
    FileCommit step(folder);
    removeearliergame(folder);

    writehonoursheader(folder);
    writeswitch(folder / files::autoadvance, 0);
    writerecordbook(folder, RecordBook{});
    writemoneyfile(folder);
    writeswitch(folder / files::auctionover, 0);
    writepaperheader(folder, newgamepaperheader);

    World w;
    w.state.theday = 1;
    w.state.theyear = newgameyear;
    w.state.stablename = stablename;
    w.state.numhorses = newgamehorses;
    w.state.numtrainers = newgametrainers;
    w.state.numstables = newgamestables;
    w.state.numdrivers = newgamedrivers;

    NameCounters used;
    // One more than the count, because element 0 stays unused in the record arrays.
    w.horses.resize(newgamehorses + 1);
    for (int i = 1; i <= newgamehorses; ++i) {
        HorseRecord& h = w.horses[static_cast<std::size_t>(i)];
        h = createhorse(i, lists, used, rng);
        writefileatomic(folder / historyfilename(h.name), h.name + "\r\n");
    }

    w.trainers.resize(newgametrainers + 1);
    for (int i = 1; i <= newgametrainers; ++i)
        w.trainers[static_cast<std::size_t>(i)] = createtrainer(i, lists.trainers[static_cast<std::size_t>(i - 1)], rng);

    w.stables.resize(newgamestables + 1);
    // The list holds a name in the player's place too, which gives way to the chosen one.
    for (int i = 1; i <= newgamestables; ++i)
        w.stables[static_cast<std::size_t>(i)] =
            createstable(i, i == playerstable ? stablename : lists.stables[static_cast<std::size_t>(i - 1)]);

    for (int i = 1; i <= newgameownedhorses; ++i) {
        int s;
        // Draws again until a stable other than the player's comes up, so newgamestables must be
        // at least 2 for the loop to end.
        do s = rng.uniform(1, newgamestables);
        while (s == playerstable);
        w.horses[static_cast<std::size_t>(i)].owner = static_cast<std::int16_t>(s);
        ++w.stables[static_cast<std::size_t>(s)].horsecount;
    }

    w.drivers.resize(newgamedrivers + 1);
    for (int i = 1; i <= newgamedrivers; ++i)
        w.drivers[static_cast<std::size_t>(i)] = createdriver(i, lists.drivers[static_cast<std::size_t>(i - 1)], rng);

    saverecords(folder / files::history, std::vector<YearRecord>(maxseasons + 1), maxseasons);
    writeretiredcount(folder, 0);

    // makefirstentries reads these race cards, so the calendar has to be drawn before it runs.
    for (int d = 1; d <= calendardays; ++d) drawcard(folder, d, rng);
    if (progress) progress("Loaded");

    // Works on w by reference and so comes before saveworld, which then stores any change that
    // joining a race made.
    makefirstentries(folder, w, progress);

    w.state.fnamesused = used.female;
    w.state.mnamesused = used.male;
    w.state.bnamesused = used.either;
    saveworld(folder, w);  // the state file last
    // An exception on the way here skips this call, and the step stays uncommitted.
    step.commit();
}

}  // namespace

// Speed counts twice, so ratings between 20 and 84 give a sum between 120 and 504. extraroll and
// reserverating play no part.
int classsum(const HorseRecord& h) { return 2 * h.speed + h.acceleration + h.stamina + h.control + h.legwork; }

// The limits run from the top down and the first one met decides. Ratings of 50 throughout sum to
// 300, which is class 5, while 299 is class 4; the highest sum drawratings can give, 504, is class
// 9.
int newgameclass(int s) {
    if (s >= 600) return 10;
    if (s >= 450) return 9;
    if (s >= 400) return 8;
    if (s >= 380) return 7;
    if (s >= 320) return 6;
    if (s >= 300) return 5;
    if (s >= 270) return 4;
    if (s >= 240) return 3;
    if (s >= 220) return 2;
    return 1;
}

bool firstentryfits(const HorseRecord& h, int code) {
    if (h.age < 2) return false;
    // A two-year-old pacer goes only into races of code 40, and a two-year-old trotter gets no
    // first race.
    if (h.age == 2) return h.gait == 2 && code == 40;
    int pace;
    // Pacer codes 1 to 16 and trotter codes 101 to 116 are brought onto one scale. A trotter of
    // class 4 against code 107 gets pace 7, which takes classes 4 and 5, so it fits.
    if (h.gait == 2 && code >= 1 && code <= 16) pace = code;
    else if (h.gait == 1 && code >= 101 && code <= 116) pace = code - 100;
    else return false;
    int c = h.raceclass;
    switch (pace) {
        case 1:
        case 2: return c == 1 || c == 2;
        case 3:
        case 4: return c == 2 || c == 3;
        case 5:
        case 6: return c == 3 || c == 4;
        case 7: return c == 4 || c == 5;
        case 8: return c == 5 || c == 6;
        case 9: return c == 6 || c == 7;
        case 10: return c >= 7;
        default: return true;  // the condition races 11..16 test nothing here
    }
}

std::string namecounterscaption(const SeasonState& s) {
    return signednumber(s.mnamesused) + "-" + signednumber(s.fnamesused) + "-" + signednumber(s.bnamesused);
}

// A match here means removeearliergame deletes the file, so a pattern that is too wide would cost
// the folder files the new game does not write again.
bool isearliergamefile(const std::string& f) {
    static constexpr std::array<std::string_view, 9> single = {
        files::pass,   files::retired, files::transfer, "pacing1.ddd",        "pacing2.ddd",
        "pacing3.ddd", "pacing4.ddd",  files::generator, racedayprogressfile};
    for (auto s : single)
        if (f == s) return true;
    return isnumberedname(f, "invite", 1, listext) || isnumberedname(f, "series", 1, listext) ||
           isnumberedname(f, "results", 2, listext) || ishorsefilename(f, historystem) ||
           ishorsefilename(f, previousstem);
}

// Uses the generator as the caller seeded it, so the same seed, name and lists give the same game.
// A bad name throws std::invalid_argument and a bad list FileError, both before anything is
// written.
void createnewgame(const std::filesystem::path& folder, const std::string& stablename, Rng& rng,
                   const Progress& progress) {
    checkstablename(stablename);
    NameLists lists = readnewgamelists(folder);
    buildnewgame(folder, stablename, lists, rng, progress);
}

// Returns false with the earlier game still in place when no name is given or the lists will not
// do. A FileError from the building itself is not caught and reaches the caller.
bool runnewgame(const std::filesystem::path& folder, Dialogs& dialogs, Rng& rng, const Progress& progress) {
    std::string name;
    for (;;) {
        // The box takes no more than stable.dat keeps; a name of blanks alone is no name.
        auto answer = dialogs.inputname(stablenameprompt, stablenamewidth);
        if (!answer || trimmed(*answer).empty()) return false;
        NameCheck check = checkplayername(*answer);
        if (check.name) {
            name = *check.name;
            break;
        }
        dialogs.message(check.refusal);
    }
    std::string problem = checknamelists(folder);
    if (!problem.empty()) {
        dialogs.message(problem);
        return false;
    }
    NameLists lists;
    // Reading can still fail after the check above, for instance in checkhorsenames, and nothing
    // has been removed yet.
    try {
        lists = readnewgamelists(folder);
    } catch (const FileError& e) {
        dialogs.message(e.what());
        return false;
    }
    // Seeding has to come before the builder's first draw; createnewgame leaves it to its caller.
    rng.seedfromclock();
    buildnewgame(folder, name, lists, rng, progress);
    return true;
}

}  // namespace trevalon
