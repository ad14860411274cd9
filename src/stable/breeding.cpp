/*
 * Keeps the breeding window's view of the retired horses and adds a foal to the active ones.
 * loadbreeding has to run first: it reads the files, then breedsort reorders b.order, a list of
 * record numbers, and showpage builds b.page from the part on view. A click leads from a row to a
 * record number, which choose stores as father or mother. attemptbreeding tests the parents, the
 * name and the gait, has makefoal draw the foal and writes the files in one commit. Sorting moves
 * the numbers and not the records, so chosen parents stay valid across sorts and pages.
 */
#include "stable/breeding.hpp"

#include "data/passfile.hpp"
#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "raceday/chartfiles.hpp"
#include "season/newgame.hpp"

#include <algorithm>

namespace trevalon {

namespace {

constexpr const char* breednamelists[] = {"bhname.txt", "mhname.txt", "fhname.txt"};
// Names the game's own files use as markers: a vacated slot, an unknown parent, an empty
// record book, the honours file's header.
constexpr const char* markernames[] = {"Retired", "Unknown", "None", "HIF"};

// Records count from 1 and element 0 is filler, so 0, the value of an unset parent, fails this
// test and chosen answers null.
bool validretired(const Breeding& b, int r) { return r >= 1 && r < static_cast<int>(b.retired.size()); }

const HorseRecord* chosen(const Breeding& b, int r) {
    return validretired(b, r) ? &b.retired[static_cast<std::size_t>(r)] : nullptr;
}

// The caller must have checked r with validretired. A second mare replaces the first, and a sex
// other than 1 or 2 leaves both parents as they were.
void choose(Breeding& b, int r) {
    const HorseRecord& h = b.retired[static_cast<std::size_t>(r)];
    if (h.sex == 2) {
        b.mother = r;
        b.lblmother = h.name;
    } else if (h.sex == 1) {
        b.father = r;
        b.lblfather = h.name;
    }
}

BreedRow makerow(const Breeding& b, int r) {
    const HorseRecord& h = b.retired[static_cast<std::size_t>(r)];
    BreedRow row;
    row.retired = r;
    row.lstName = h.name;
    row.lstAge = std::to_string(h.age);
    // An owner number outside the loaded stables leaves the column blank instead of reading past
    // the vector.
    if (h.owner >= 1 && h.owner < static_cast<int>(b.stables.size()))
        row.lstOwner = b.stables[static_cast<std::size_t>(h.owner)].name;
    row.lstRaces = std::to_string(h.careerraces);
    row.lstWins = std::to_string(h.careerwins);
    row.lstPlace = std::to_string(h.careerplaces);
    row.lstShow = std::to_string(h.careershows);
    row.lstPrize = formatmoney(h.careerprize);
    row.lstalive = h.dead == 1 ? "Dead" : "Alive";
    row.lstsex = h.sex == 1 ? "M" : h.sex == 2 ? "F" : "";
    row.lstcastrated = h.gelded == 1 ? "Castrated" : " - ";
    return row;
}

void showpage(Breeding& b) {
    b.page.clear();
    // i is a place in the current order, not a record number: with order {0, 3, 1, 2}, place 1
    // shows record 3. makerow stores that number in the row, so a later click finds the record
    // without searching by name.
    for (int i = b.pages.first(); i <= b.pages.last(); ++i)
        b.page.push_back(makerow(b, b.order[static_cast<std::size_t>(i)]));
}

// Every name of the three lists, read as items to the end of each file.
std::vector<std::string> readbreednames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const char* file : breednamelists) {
        ItemReader in(readwholefile(folder / file), file);
        while (!in.atend()) names.push_back(in.text());
    }
    return names;
}

// The windows find a horse by its name cut to twenty characters, compared whole or with the
// blanks at both ends trimmed, so two names alike in that form are one name to the game.
std::string namekey(std::string_view name) { return trimmed(padded(name, 20)); }

// A name in the lists counts as taken even if no horse bears it. Keys stop at twenty characters,
// so two names that differ first at the twenty-first clash. The lists are read from the folder at
// each call, while the horses compared are the window's own copies.
bool nameused(const Breeding& b, const std::string& name) {
    const std::string key = namekey(name);
    for (const char* marker : markernames)
        if (key == marker) return true;
    for (const std::string& listed : readbreednames(b.folder))
        if (listed == name || namekey(listed) == key) return true;
    for (std::size_t i = 1; i < b.horses.size(); ++i)
        if (namekey(b.horses[i].name) == key) return true;
    for (std::size_t i = 1; i < b.retired.size(); ++i)
        if (namekey(b.retired[i].name) == key) return true;
    return false;
}

}  // namespace

void loadbreeding(Breeding& b, const fs::path& folder) {
    // A fresh window on the folder: nothing of an earlier load may linger.
    Breeding fresh;
    fresh.folder = folder;
    b = std::move(fresh);
    // The state comes first because its counts say how many horse and stable records to load; the
    // retired horses have a count of their own.
    b.state = readstatefile(folder);
    b.R = readretiredcount(folder);
    b.horses = loadrecords<HorseRecord>(folder / files::horses, b.state.numhorses);
    b.retired = loadrecords<HorseRecord>(folder / files::retired, b.R);
    b.stables = loadrecords<StableRecord>(folder / files::stables, b.state.numstables);
    for (int i = 1; i <= b.R; ++i)
        if (b.retired[static_cast<std::size_t>(i)].owner == playerstable) {
            // Both lists grow together, so a row of names and the same row of record numbers mean
            // one horse.
            b.lststableretired.push_back(b.retired[static_cast<std::size_t>(i)].name);
            b.lststableretiredrecords.push_back(i);
        }
    b.order.resize(static_cast<std::size_t>(b.R) + 1);
    for (int i = 0; i <= b.R; ++i) b.order[static_cast<std::size_t>(i)] = i;
    b.pages.count = b.R;
    // Zero matches no BreedOrder, so the sort below sees a change of order and restarts the pages.
    // The order and the page count must be set by then, because that sort also fills the first
    // page.
    b.sortstate = 0;
    breedsort(b, BreedOrder::Name);
}

void breedsort(Breeding& b, BreedOrder order) {
    const int code = static_cast<int>(order);
    // Only a change of order goes back to the first page. The same order again keeps the page,
    // which breednextpage relies on when it moves on and then calls this with the current code.
    if (b.sortstate != code) {
        b.sortstate = code;
        b.pages.restart();
    }
    const auto& r = b.retired;
    // Wraps a comparison of two records into one of two record numbers, the form b.order needs.
    // Name and owner sort upward with <; age and the career figures use > to put the largest
    // first.
    auto by = [&r](auto key) {
        return [&r, key](int x, int y) { return key(r[static_cast<std::size_t>(x)], r[static_cast<std::size_t>(y)]); };
    };
    switch (order) {
        case BreedOrder::Name:
            exchangesort(b.order, by([](const HorseRecord& x, const HorseRecord& y) { return x.name < y.name; }));
            break;
        case BreedOrder::Age:
            exchangesort(b.order, by([](const HorseRecord& x, const HorseRecord& y) { return x.age > y.age; }));
            break;
        case BreedOrder::Owner:
            exchangesort(b.order, by([](const HorseRecord& x, const HorseRecord& y) { return x.owner < y.owner; }));
            break;
        case BreedOrder::Races:
            exchangesort(b.order,
                         by([](const HorseRecord& x, const HorseRecord& y) { return x.careerraces > y.careerraces; }));
            break;
        case BreedOrder::Wins:
            exchangesort(b.order,
                         by([](const HorseRecord& x, const HorseRecord& y) { return x.careerwins > y.careerwins; }));
            break;
        case BreedOrder::Place:
            exchangesort(b.order,
                         by([](const HorseRecord& x, const HorseRecord& y) { return x.careerplaces > y.careerplaces; }));
            break;
        case BreedOrder::Show:
            exchangesort(b.order,
                         by([](const HorseRecord& x, const HorseRecord& y) { return x.careershows > y.careershows; }));
            break;
        case BreedOrder::Prize:
            exchangesort(b.order,
                         by([](const HorseRecord& x, const HorseRecord& y) { return x.careerprize > y.careerprize; }));
            break;
    }
    showpage(b);
}

void breednextpage(Breeding& b) {
    b.pages.next();
    breedsort(b, static_cast<BreedOrder>(b.sortstate));
}

void pickownretired(Breeding& b, int row) {
    if (row < 0 || row >= static_cast<int>(b.lststableretiredrecords.size())) return;
    const int r = b.lststableretiredrecords[static_cast<std::size_t>(row)];
    if (validretired(b, r)) choose(b, r);
}

// A class outside 1 to 10 costs 10000, the same as class 3.
std::int64_t studfee(int raceclass) {
    switch (raceclass) {
        case 10: return 150000;
        case 9: return 110000;
        case 8: return 90000;
        case 7: return 75000;
        case 6: return 55000;
        case 5: return 45000;
        case 4: return 25000;
        case 3: return 10000;
        case 2: return 6000;
        case 1: return 4000;
        default: return 10000;
    }
}

std::optional<std::string> pickretired(Breeding& b, int row) {
    if (row < 0 || row >= static_cast<int>(b.page.size())) return std::nullopt;
    const int r = b.page[static_cast<std::size_t>(row)].retired;
    if (!validretired(b, r)) return std::nullopt;
    const HorseRecord& h = b.retired[static_cast<std::size_t>(r)];
    if (h.dead == 1) return std::string(deadmessage);
    if (h.gelded == 1) return std::string(castratedclickmessage);
    // Reached after both refusals, so a click on a dead or castrated horse leaves the parents
    // chosen before it in place.
    choose(b, r);
    if (h.owner != playerstable) b.fee = studfee(h.raceclass);
    b.lblfee = formatmoney(b.fee);
    return std::nullopt;
}

// The class is the first step the sum stays below: 209 gives 1, 210 gives 2, 449 gives 8, 450
// gives 9, and 600 or more falls out of the loop to 10.
int foalclass(const HorseRecord& h) {
    const int sum = classsum(h);
    constexpr int ladder[] = {210, 240, 280, 310, 350, 390, 430, 450, 600};
    int c = 1;
    for (int step : ladder) {
        if (sum < step) return c;
        ++c;
    }
    return 10;
}

HorseRecord makefoal(int m, const std::string& name20, BreedGait gait, const std::string& father20,
                     const std::string& mother20, Rng& rng) {
    HorseRecord h;
    h.id = static_cast<std::int16_t>(m);
    h.name = padded(name20, 20);
    h.age = 0;
    // The eight draws run from here down to the sex. Moving one would give a different foal from
    // the same random sequence.
    h.extraroll = static_cast<std::int16_t>(rng.uniform(1, 5));
    h.owner = playerstable;
    h.gait = static_cast<std::int16_t>(gait);
    h.speed = static_cast<std::int16_t>(rng.uniform(30, 84));
    h.acceleration = static_cast<std::int16_t>(rng.uniform(30, 84));
    h.stamina = static_cast<std::int16_t>(rng.uniform(30, 84));
    h.reserverating = static_cast<std::int16_t>(rng.uniform(20, 84));
    h.control = static_cast<std::int16_t>(rng.uniform(20, 84));
    h.legwork = static_cast<std::int16_t>(rng.uniform(20, 84));
    h.sex = static_cast<std::int16_t>(rng.uniform(1, 2));
    // Must follow the rating draws, since the class is worked out from the ratings already in h.
    h.raceclass = static_cast<std::int16_t>(foalclass(h));
    h.health = 100;
    h.father = padded(father20, 20);
    h.mother = padded(mother20, 20);
    h.besttime = 200;
    return h;
}

std::string attemptbreeding(Breeding& b, const std::string& typedname, BreedGait gait, Rng& rng) {
    const HorseRecord* father = chosen(b, b.father);
    const HorseRecord* mother = chosen(b, b.mother);
    // With no parent chosen at all this is false too, so the ownership message comes before the
    // ones about a missing mother or father.
    const bool owned = (father && father->owner == playerstable) || (mother && mother->owner == playerstable);
    if (!owned) return pimpmessage;
    if (!mother) return nomothermessage;
    if (!father) return nofathermessage;
    if (trimmed(typedname).empty()) return nonamemessage;
    // The name becomes a file name and an item of comma-separated files.
    const NameCheck check = checkplayername(typedname);
    if (!check.name) return check.refusal;
    const std::string& name = *check.name;
    // Only twenty characters are kept: blanks that fill them are no name, whatever follows.
    if (namekey(name).empty()) return nonamemessage;
    if (nameused(b, name)) return nameusedmessage;
    if (gait != BreedGait::Trotter && gait != BreedGait::Pacer) return nogaitmessage;

    // Read again from the folder because another step may have changed the count since the window
    // loaded.
    SeasonState now = readstatefile(b.folder);
    if (now.numhorses >= maxhorses) return horsesfullmessage;
    // pickownretired accepts a horse without looking at these fields, so a dead or castrated
    // parent from the player's own list is refused here.
    if (father->dead == 1) return deadfathermessage;
    if (mother->dead == 1) return deadmothermessage;
    if (father->gelded == 1) return geldedfathermessage;
    if (mother->gelded == 1) return geldedmothermessage;

    // The window's copy of horse.dat is the file as this window left it, unless another
    // step changed the count meanwhile: then the file is read again before the foal joins it.
    if (now.numhorses != static_cast<int>(b.horses.size()) - 1)
        b.horses = loadrecords<HorseRecord>(b.folder / files::horses, now.numhorses);
    // Element 0 is filler, so the foal's number equals its index after the push: with 1200 horses
    // the vector holds 1201 elements and the foal becomes record 1201.
    const int m = now.numhorses + 1;
    const std::string name20 = padded(name, 20);
    // The draws come after the last refusal, so a refused press uses up no random numbers.
    HorseRecord foal = makefoal(m, name20, gait, b.lblfather, b.lblmother, rng);
    // The foal joins a copy, and b.horses takes it over after the commit. If a write throws, the
    // window does not show a foal that was not saved.
    std::vector<HorseRecord> horses = b.horses;
    horses.push_back(foal);
    now.numhorses = m;

    // The horses, the history, the count and the stable belong to one commit. A count saved
    // without its record would make the next load ask for a horse the file lacks.
    FileCommit step(b.folder);
    saverecords(b.folder / files::horses, horses, m);
    starthistoryfile(b.folder, name20);
    writestatefile(b.folder, now);
    // The foal is one more active horse of the player's; only that field of stable 1 changes.
    StableRecord own = readrecord<StableRecord>(b.folder / files::stables, playerstable);
    own.horsecount = clamp16(static_cast<std::int64_t>(own.horsecount) + 1);
    writerecord(b.folder / files::stables, playerstable, own);
    step.commit();

    b.horses = std::move(horses);
    b.state = now;
    if (b.stables.size() > playerstable) b.stables[playerstable].horsecount = own.horsecount;
    return bredmessage;
}

std::string handoverretired(Breeding& b, int row) {
    if (row < 0 || row >= static_cast<int>(b.page.size())) return {};
    const int r = b.page[static_cast<std::size_t>(row)].retired;
    // A row outside the page or a bad record number hands nothing over and returns an empty name.
    if (!validretired(b, r)) return {};
    const std::string& name = b.retired[static_cast<std::size_t>(r)].name;
    passhorse(b.folder, name);
    return name;
}

}  // namespace trevalon
