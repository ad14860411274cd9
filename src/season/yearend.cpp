#include "season/yearend.hpp"

#include "data/commit.hpp"

#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "season/retiredroom.hpp"
#include "season/world.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

namespace trevalon {

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> grouptexts = {
    " in winnings (2yr olds) Yr ", " in winnings (3yr olds) Yr ", " in winnings (4+yr olds) Yr "};

// The previous-season file takes the place of the old one and the season's file starts again.
std::string historyname(const std::string& name20) { return "hse" + name20 + ".ddd"; }
std::string previousname(const std::string& name20) { return "pre" + name20 + ".ddd"; }

// A name that would leave the folder or end the path early cannot have a history file: the
// game refuses such names when they are typed, so only a damaged record holds one.
bool namesafile(const std::string& name20) { return name20.find_first_of(std::string("/\0", 2)) == std::string::npos; }

// Record numbers 1..count in the order of the game's ranking: descending on the key, equal
// keys keeping record order (the exchange sort that swaps neighbours only when strictly out
// of order leaves exactly this order).
template <class Key>
std::vector<int> rankorder(int count, Key key) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) > key(b); });
    return order;
}

std::vector<std::string> toptwenty(const std::vector<std::string>& names) {
    std::vector<std::string> rows{toptwentyheading};
    for (int k = 1; k <= toptwentyrows; ++k)
        rows.push_back(std::to_string(k) + ". " +
                       (static_cast<std::size_t>(k) <= names.size() ? names[static_cast<std::size_t>(k - 1)] : ""));
    return rows;
}

template <class R>
std::vector<std::string> namesinorder(const std::vector<R>& recs, const std::vector<int>& order, std::size_t most) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < order.size() && i < most; ++i) out.push_back(recs[static_cast<std::size_t>(order[i])].name);
    return out;
}

// Whether anything stands under the name: what is there is read, so that something that
// cannot be read stops the close before anything is written.
bool present(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

// treva.ddd; without it there are no retired horses, unless retired.dat holds some, whose
// count would then be unknown.
int readretired(const fs::path& folder) {
    if (present(folder / files::retiredcount)) return readretiredcount(folder);
    std::error_code ec;
    const auto size = fileexists(folder / files::retired) ? fs::file_size(folder / files::retired, ec) : 0;
    if (!ec && size >= HorseRecord::length) throw FileError(files::retiredcount, "the file is missing");
    return 0;
}

void clearledger(StableRecord& s) {
    s.stablefees = s.rentals = s.feedcost = s.maintenance = s.entryfees = 0;
    s.salaries = s.extraexpenses = s.horsepurchases = s.equipmentcost = s.transport = 0;
    s.winnings = s.sales = s.extraincome = s.breeding = s.stud = 0;
}

bool validstable(const World& w, int number) {
    return number >= 1 && number <= w.state.numstables && static_cast<std::size_t>(number) < w.stables.size();
}

// The record `gone` has left retired.dat: the deaths of this year after it move up one.
void leftretired(YearEndView& view, int gone) {
    std::erase(view.died, gone);
    for (int& r : view.died)
        if (r > gone) --r;
}

std::int16_t minus(std::int16_t v, int by) { return std::max<std::int16_t>(clamp16(std::int64_t{v} - by), 15); }

}  // namespace

std::int64_t seasonprofit(const StableRecord& s) {
    const std::int64_t income = std::int64_t{s.winnings} + s.sales + s.breeding + s.stud + s.extraincome;
    const std::int64_t expense = std::int64_t{s.horsepurchases} + s.entryfees + s.equipmentcost + s.extraexpenses +
                                 s.feedcost + s.maintenance + s.stablefees + s.salaries + s.rentals + s.transport;
    return income - expense;
}

std::int64_t stablescore(const StableRecord& s) {
    const std::int64_t profit = seasonprofit(s);
    const std::int64_t base = profit >= 1 ? profit / 10000 : 1;
    return base + 2 * std::int64_t{s.wins} + s.places;
}

std::string honourline(int rank, int group, int year) {
    const int g = std::clamp(group, 2, 4) - 2;
    std::string line = "#";
    line += numberitem(rank);
    line += grouptexts[static_cast<std::size_t>(g)];
    line += numberitem(year);
    return line;
}

YearEndView runyearend(const fs::path& folder, Rng& rng) {
    // --- Everything is read and checked before anything is written. ---
    World w = loadworld(folder);
    const int year = w.state.theyear;
    if (w.state.theday != yearendday)
        throw FileError(files::state, "the game stands on day " + std::to_string(w.state.theday) +
                                          "; the year closes on day 199");
    if (w.state.numstables < playerstable)
        throw FileError(files::state, "holds no stables, so the player's stable cannot be ranked");
    const int season = year - 2000;
    if (season < 1 || season > maxseasons)
        throw FileError(files::history, "has room for the seasons 2001 to " + std::to_string(2000 + maxseasons) +
                                            ", not " + std::to_string(year));
    int R = readretired(folder);
    std::vector<HorseRecord> retired = loadrecords<HorseRecord>(folder / files::retired, R);
    // history.dat keeps the seasons after this one as they are; a file that ends before this
    // season (or is missing) grows to it, the seasons between reading as empty.
    std::string history = present(folder / files::history) ? readwholefile(folder / files::history) : std::string();

    const int numhorses = w.state.numhorses;
    auto horse = [&](int i) -> HorseRecord& { return w.horses[static_cast<std::size_t>(i)]; };

    YearEndView view;
    view.closedyear = year;
    view.newyear = year + 1;
    view.Label9 = "TOP STABLE FOR" + signednumber(year);

    // Money lists of drivers, trainers and stables.
    view.lstjockeys = toptwenty(namesinorder(
        w.drivers, rankorder(w.state.numdrivers, [&](int i) { return w.drivers[static_cast<std::size_t>(i)].prize; }),
        toptwentyrows));
    view.lsttrainers = toptwenty(namesinorder(
        w.trainers, rankorder(w.state.numtrainers, [&](int i) { return w.trainers[static_cast<std::size_t>(i)].prize; }),
        toptwentyrows));
    view.lststables = toptwenty(namesinorder(
        w.stables, rankorder(w.state.numstables, [&](int i) { return w.stables[static_cast<std::size_t>(i)].prize; }),
        toptwentyrows));

    // The six age groups by the age before this year's birthday; free slots are no horses.
    std::array<std::array<std::vector<int>, 3>, 2> groups;  // [pacers, trotters][2, 3, 4+]
    for (int i = 1; i <= numhorses; ++i) {
        const HorseRecord& h = horse(i);
        if (isfreeslot(h) || h.age < 2 || (h.gait != 1 && h.gait != 2)) continue;
        groups[h.gait == 2 ? 0 : 1][static_cast<std::size_t>(std::min<int>(h.age, 4) - 2)].push_back(i);
    }
    std::array<std::array<std::vector<std::string>*, 3>, 2> lists = {
        {{&view.lst2yearolds, &view.lst3yearolds, &view.lst4yearolds}, {&view.List3, &view.List2, &view.List1}}};
    ItemWriter honours;
    for (std::size_t g = 0; g < 2; ++g)
        for (std::size_t a = 0; a < 3; ++a) {
            std::vector<int>& members = groups[g][a];
            std::stable_sort(members.begin(), members.end(), [&](int x, int y) { return horse(x).prize > horse(y).prize; });
            std::vector<std::string> names;
            for (std::size_t k = 0; k < members.size() && k < toptwentyrows; ++k) names.push_back(horse(members[k]).name);
            *lists[g][a] = toptwenty(names);
            for (int k = 1; k <= toptwentyrows; ++k) {
                const std::string name = static_cast<std::size_t>(k) <= names.size() ? names[static_cast<std::size_t>(k - 1)] : "";
                honours.textline(padded(name, 20)).textline(honourline(k, static_cast<int>(a) + 2, year));
            }
        }

    // Birthdays and the season's counters; the names whose history files start again.
    std::vector<std::string> rollnames;
    std::set<std::string> rolled;
    for (int i = 1; i <= numhorses; ++i) {
        HorseRecord& h = horse(i);
        if (isfreeslot(h)) continue;  // kept as it is for the auction to refill
        h.age = clamp16(std::int64_t{h.age} + 1);
        h.nextday = h.races = h.wins = h.places = h.shows = h.points = h.seriesentry = 0;
        h.prize = 0;
        h.dayssincerace = 8;
        if (h.age > 5) {
            h.speed = minus(h.speed, 3);
            h.acceleration = minus(h.acceleration, 2);
            h.stamina = minus(h.stamina, 2);
        }
        // Horses that share a name share one history file, which is rolled once.
        if (rolled.insert(h.name).second) rollnames.push_back(h.name);
    }

    for (int i = 1; i <= w.state.numdrivers; ++i) {
        DriverRecord& d = w.drivers[static_cast<std::size_t>(i)];
        d.wins = d.places = d.shows = d.races = 0;
        d.prize = 0;
    }

    // The ranking of the stables as they stood before their ledgers were cleared.
    std::vector<std::int64_t> score(static_cast<std::size_t>(w.state.numstables) + 1, 0);
    for (int i = 1; i <= w.state.numstables; ++i) score[static_cast<std::size_t>(i)] = stablescore(w.stables[static_cast<std::size_t>(i)]);
    const std::vector<int> ranking = rankorder(w.state.numstables, [&](int i) { return score[static_cast<std::size_t>(i)]; });
    view.lstRank.push_back(rankingheading);
    for (std::size_t k = 0; k < ranking.size(); ++k) {
        const int s = ranking[k];
        view.lstRank.push_back(std::to_string(k + 1) + ". " + w.stables[static_cast<std::size_t>(s)].name);
        if (s == playerstable) view.playerseason.rank = clamp16(static_cast<std::int64_t>(k) + 1);
    }
    view.lbltopstable = trimmed(w.stables[static_cast<std::size_t>(ranking.front())].name);
    view.playerseason.profit = clamp32(seasonprofit(w.stables[playerstable]));
    for (int i = 1; i <= w.state.numstables; ++i) clearledger(w.stables[static_cast<std::size_t>(i)]);

    for (int i = 1; i <= w.state.numtrainers; ++i) {
        TrainerRecord& t = w.trainers[static_cast<std::size_t>(i)];
        t.wins = t.places = t.shows = t.races = 0;
        t.prize = 0;
    }

    // The retired horses age and the oldest die; a dead horse's stall on the property is free.
    for (int r = 1; r <= R; ++r) {
        HorseRecord& h = retired[static_cast<std::size_t>(r)];
        h.age = clamp16(std::int64_t{h.age} + 1);
        if (h.age <= 9) continue;
        const int d = rng.uniform(0, 9);
        if (d + h.age <= 19) continue;
        if (h.dead == 0) view.died.push_back(r);
        h.dead = 1;
        if (h.onproperty == 1 && validstable(w, h.owner)) {
            StableRecord& s = w.stables[static_cast<std::size_t>(h.owner)];
            s.freestalls = clamp16(std::int64_t{s.freestalls} + 1);
        }
        h.owner = 0;
        h.onproperty = 0;
    }

    // Old horses retire at random, in the order retired.dat keeps. A full file makes room by
    // the least remembered dead horse; when every retired horse still lives, a horse whose
    // draw says retire races on instead.
    std::vector<LeftRetired> left;
    for (int i = 1; i <= numhorses; ++i) {
        HorseRecord& h = horse(i);
        if (isfreeslot(h) || h.age <= 7) continue;
        const int d = rng.uniform(0, 4);
        if (d != 2 && d != 3) continue;
        const std::size_t before = left.size();
        if (!makeretiredroom(retired, R, left)) {
            view.keptactive.push_back(i);
            continue;
        }
        if (left.size() > before) leftretired(view, left.back().record);
        ++R;
        retired.push_back(h);
        view.retired.push_back(i);
        if (validstable(w, h.owner)) {
            StableRecord& s = w.stables[static_cast<std::size_t>(h.owner)];
            s.horsecount = static_cast<std::int16_t>(std::max(0, s.horsecount - 1));
        }
        h.name = padded("Retired", 20);
        h.nextday = static_cast<std::int16_t>(freeslotday);
    }

    // The history files of the horses that left, checked before anything is written.
    const std::vector<fs::path> leftfiles = leftoverhistoryfiles(folder, left, w.horses, numhorses, retired, R);
    for (const LeftRetired& l : left) view.left.push_back(l.horse.name);

    const std::size_t at = static_cast<std::size_t>(season - 1) * YearRecord::length;
    if (history.size() < at + YearRecord::length) history.resize(at + YearRecord::length, '\0');
    encode(view.playerseason, history.data() + at);

    // --- The writes: one step, so a failure anywhere leaves the season as it stood. ---
    FileCommit step(folder);
    writefileatomic(folder / files::retired, encoderecords(retired, R, files::retired));
    writefileatomic(folder / files::retiredcount, ItemWriter().numberline(R).bytes());
    writefileatomic(folder / files::horses, encoderecords(w.horses, numhorses, files::horses));
    writefileatomic(folder / files::drivers, encoderecords(w.drivers, w.state.numdrivers, files::drivers));
    writefileatomic(folder / files::trainers, encoderecords(w.trainers, w.state.numtrainers, files::trainers));
    writefileatomic(folder / files::stables, encoderecords(w.stables, w.state.numstables, files::stables));
    writefileatomic(folder / files::history, history);

    for (const std::string& name : rollnames) {
        if (!namesafile(name)) continue;
        const fs::path current = folder / historyname(name);
        std::string previous;
        if (present(current)) {
            for (const std::string& line : splitlines(readwholefile(current))) previous += line + "\r\n";
        } else {
            previous = name + "\r\n";  // a horse without a history file had no races to keep
        }
        writefileatomic(folder / previousname(name), previous);
        writefileatomic(current, name + "\r\n");
    }

    for (const fs::path& file : leftfiles) removefile(file);

    appendtofile(folder / files::honours, honours.bytes());

    SeasonState next = w.state;
    next.theday = 1;
    next.theyear = year + 1;
    writestatefile(folder, next);
    step.commit();
    return view;
}

}  // namespace trevalon
