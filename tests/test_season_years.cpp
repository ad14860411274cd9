// Ten seasons from a new game, played day by day through the calls the season program makes:
// what every race day must keep, the eight series run from qualifier to final, and what
// each close of the year leaves behind.
#include "data/commit.hpp"
#include "seasonplay.hpp"
#include "stable/auction.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace trevalon;
using seasonplay::SeasonFolder;

constexpr int seasons = 10;

std::vector<HorseRecord> loadhorses(const fs::path& folder, int count) {
    return loadrecords<HorseRecord>(folder / files::horses, count);
}

// The disk the folder takes, block by block as du counts it, and the bytes its files hold;
// the journal apart, as it is emptied whenever it reaches its cap, and the horses' history
// files apart: every horse the auction brings gets two of its own.
struct FolderSize {
    std::int64_t disk = 0;
    std::int64_t bytes = 0;
    std::int64_t journal = 0;
    std::int64_t historyfiles = 0;
    std::int64_t historydisk = 0;
};
FolderSize foldersize(const fs::path& folder) {
    FolderSize size;
    for (const auto& e : fs::directory_iterator(folder)) {
        struct stat st {};
        if (e.path().filename() == files::journal) {
            if (::stat(e.path().c_str(), &st) == 0) size.journal = static_cast<std::int64_t>(st.st_size);
            continue;
        }
        if (::stat(e.path().c_str(), &st) != 0) continue;
        size.disk += static_cast<std::int64_t>(st.st_blocks) * 512;
        size.bytes += static_cast<std::int64_t>(st.st_size);
        const std::string file = e.path().filename().string();
        if ((file.rfind("hse", 0) == 0 || file.rfind("pre", 0) == 0) && file.size() == 27) {
            ++size.historyfiles;
            size.historydisk += static_cast<std::int64_t>(st.st_blocks) * 512;
        }
    }
    return size;
}

// Right after the auction: no free slot is left, no two horses, active or retired, share a
// name, and every stable's horse count is the number of horses it owns.
void checkafterauction(const fs::path& folder) {
    const SeasonState state = readstatefile(folder);
    const auto horses = loadrecords<HorseRecord>(folder / files::horses, state.numhorses);
    const auto retired = loadrecords<HorseRecord>(folder / files::retired, readretiredcount(folder));
    const auto stables = loadrecords<StableRecord>(folder / files::stables, state.numstables);
    std::set<std::string> names;
    std::vector<int> owned(stables.size(), 0);
    for (std::size_t i = 1; i < horses.size(); ++i) {
        EXPECT_FALSE(seasonplay::freeslot(horses[i])) << "the slot " << i << " is still free";
        EXPECT_TRUE(names.insert(horses[i].name).second) << "horse " << i << " shares the name " << horses[i].name;
        const int owner = horses[i].owner;
        ASSERT_TRUE(owner >= 0 && owner <= state.numstables) << "horse " << i << " has the owner " << owner;
        ++owned[static_cast<std::size_t>(owner)];
    }
    for (std::size_t r = 1; r < retired.size(); ++r)
        EXPECT_TRUE(names.insert(retired[r].name).second) << "retired horse " << r << " shares the name " << retired[r].name;
    for (std::size_t s = 1; s < stables.size(); ++s)
        EXPECT_EQ(stables[s].horsecount, owned[s]) << "stable " << s << "'s horse count";
}

// The season's races as this season's history files tell them (they start afresh at every
// close of the year, so unlike the charts nothing in them is left from an earlier season):
// for each day and slot, the 20-character names of its runners by place.
using RaceKey = std::pair<int, int>;
std::map<RaceKey, std::map<int, std::string>> seasonraces(const fs::path& folder, const std::vector<HorseRecord>& horses) {
    std::map<RaceKey, std::map<int, std::string>> out;
    std::set<std::string> done;
    for (std::size_t i = 1; i < horses.size(); ++i) {
        if (seasonplay::freeslot(horses[i])) continue;
        const std::string name = seasonplay::padded20(horses[i].name);
        if (!done.insert(name).second) continue;
        for (const HistoryLine& line : readhistory(folder, name).lines)
            out[{line.day, line.race}][line.values.finpos] = name;
    }
    return out;
}

// One series from its qualifiers to its final.
struct Series {
    const char* name;
    int gait;  // 1 trotter, 2 pacer
    int minage, maxage;
    // Who may start in the heats: the hub's series list, or the mark on the horse record
    // (the three pacing series), as qualifier and as finalist.
    const char* list;
    int qualifiedmark, finalistmark;
    int heatday;
    std::vector<int> heatslots;
    int places;  // the first `places` of each heat go to the final
    int finalday, finalslot;
};

const std::vector<Series>& allseries() {
    static const std::vector<Series> s = {
        {"classic series", 2, 3, 3, "series 30.ddd", 0, 0, 30, {8, 9}, 5, 38, 6},
        {"June Bug series", 2, 2, 2, "series 92.ddd", 0, 0, 92, {8, 9}, 5, 99, 6},
        {"baby pacer series", 2, 2, 2, nullptr, 1, 10, 190, {1, 2}, 5, 198, 3},
        {"pace championship", 2, 3, 3, nullptr, 2, 20, 190, {3, 4}, 5, 198, 4},
        {"pacing series", 2, 4, 99, nullptr, 3, 30, 190, {5, 6, 7, 8, 9}, 2, 198, 5},
        {"trot series", 1, 4, 99, "series 186.ddd", 0, 0, 186, {8, 9, 10, 11, 12}, 2, 198, 6},
        {"baby trot series", 1, 2, 2, "series 187.ddd", 0, 0, 187, {8, 9}, 5, 198, 7},
        {"trot championship", 1, 3, 3, "series 185.ddd", 0, 0, 185, {8, 9}, 5, 198, 8},
    };
    return s;
}

// On day 199, before the close clears the marks: every heat and every final of the season
// was run with horses that qualified for it. Returns how many finals were run.
// `posts` holds the entries of each final's day as the day began.
int checkseries(const fs::path& folder, const std::vector<HorseRecord>& horses, const std::map<int, Entries>& posts) {
    const auto races = seasonraces(folder, horses);
    std::map<std::string, const HorseRecord*> byname;
    for (std::size_t i = 1; i < horses.size(); ++i)
        if (!seasonplay::freeslot(horses[i])) byname[seasonplay::padded20(horses[i].name)] = &horses[i];
    const int numhorses = static_cast<int>(horses.size()) - 1;

    int finalsrun = 0;
    for (const Series& s : allseries()) {
        SCOPED_TRACE(s.name);
        std::set<std::string> listed;
        if (s.list) {
            for (int h : readnumberlist(folder / s.list, static_cast<int>(seasonplay::linecount(folder / s.list)), numhorses))
                if (h > 0) listed.insert(seasonplay::padded20(horses[static_cast<std::size_t>(h)].name));
        }
        auto qualified = [&](const std::string& name, bool finalist) {
            auto it = byname.find(name);
            if (it == byname.end()) return false;
            const HorseRecord& h = *it->second;
            if (h.gait != s.gait || h.age < s.minage || h.age > s.maxage) return false;
            if (s.list) return listed.count(name) > 0;
            return h.seriesentry == (finalist ? s.finalistmark : s.qualifiedmark) || h.seriesentry == s.finalistmark;
        };

        bool allheatsrun = true;
        std::set<std::string> tothefinal;
        for (int slot : s.heatslots) {
            auto it = races.find({s.heatday, slot});
            if (it == races.end()) {
                allheatsrun = false;
                continue;
            }
            EXPECT_GE(it->second.size(), 7u) << "heat in slot " << slot;
            for (const auto& [place, name] : it->second) {
                EXPECT_TRUE(qualified(name, false)) << name << " ran heat " << slot << " of day " << s.heatday
                                                    << " without qualifying";
                if (place <= s.places) tothefinal.insert(name);
            }
        }
        // One horse, one race a day: a horse through to the final that is posted in another race
        // of the final's day (an invitation) leaves its place to the next finalist.
        std::set<std::string> elsewhere;
        if (auto day = posts.find(s.finalday); day != posts.end())
            for (int slot = 1; slot <= racesperday; ++slot)
                if (slot != s.finalslot)
                    for (int h : day->second[static_cast<std::size_t>(slot - 1)])
                        if (h > 0 && h <= numhorses) elsewhere.insert(seasonplay::padded20(horses[static_cast<std::size_t>(h)].name));
        std::set<std::string> expected, passedover;
        for (const std::string& name : tothefinal) (elsewhere.count(name) ? passedover : expected).insert(name);

        auto fin = races.find({s.finalday, s.finalslot});
        // Seven or more through to the final and free to start make a field that must be raced.
        if (expected.size() >= 7) {
            EXPECT_NE(fin, races.end()) << "the final of day " << s.finalday << " was not run with "
                                        << tothefinal.size() << " horses through";
        }
        if (fin == races.end()) continue;
        ++finalsrun;
        std::set<std::string> finalists;
        for (const auto& [place, name] : fin->second) {
            finalists.insert(name);
            EXPECT_TRUE(qualified(name, true)) << name << " ran the final of day " << s.finalday << " without qualifying";
        }
        for (const std::string& name : finalists)
            EXPECT_EQ(elsewhere.count(name), 0u) << name << " started in the final and another race of day " << s.finalday;
        if (allheatsrun) {
            for (const std::string& name : expected)
                EXPECT_EQ(finalists.count(name), 1u) << name << " was through to the final but did not start in it";
            EXPECT_LE(finalists.size(), expected.size() + passedover.size()) << "the final took more than the heats sent";
            if (passedover.empty()) {
                EXPECT_EQ(finalists, tothefinal) << "the final's field is not the heats' first " << s.places;
            }
        }
    }
    return finalsrun;
}

class SeasonYears : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SeasonYears, TenSeasonsFromANewGameKeepTheirFilesCapacitiesAndSeries) {
    SeasonFolder game;
    const fs::path& folder = game.path();
    Rng rng;
    rng.seed(GetParam());
    seasonplay::newgame(folder, rng);

    SeasonState state = readstatefile(folder);
    std::vector<HorseRecord> horses = loadhorses(folder, state.numhorses);
    int retiredcount = readretiredcount(folder);
    FolderSize lastsize = foldersize(folder);
    std::vector<FolderSize> growth;
    std::vector<std::int64_t> journals;
    std::vector<int> finalsrun;
    std::vector<int> racing;  // horses that started in each season
    std::map<int, Entries> finaldays;
    long startschecked = 0;
    int newhorses = 0;        // brought by this season's auction

    for (int closed = 0; closed < seasons;) {
        const int day = state.theday;
        const int year = state.theyear;
        SCOPED_TRACE("day " + std::to_string(day) + " of " + std::to_string(year));

        if (day == 1) {
            // The auction as the season program holds it; the day's play then finds it held.
            const HeldAuction held = holdauction(folder, rng);
            ASSERT_TRUE(held.held);
            EXPECT_EQ(held.sold, held.lots) << "the computer stables can buy every lot";
            newhorses = held.lots + held.foals;
            checkafterauction(folder);
            horses = loadhorses(folder, state.numhorses);
        }

        if (day == yearendday) {
            finalsrun.push_back(checkseries(folder, horses, finaldays));
            finaldays.clear();
            racing.push_back(static_cast<int>(std::count_if(horses.begin() + 1, horses.end(),
                                                            [](const HorseRecord& h) { return h.races > 0; })));
            // The season's starts are still counted on a free slot only if it raced.
            for (std::size_t i = 1; i < horses.size(); ++i)
                if (seasonplay::freeslot(horses[i])) {
                    EXPECT_EQ(horses[i].races, 0) << "the free slot " << i << " raced";
                }

            NextDay next = playnextday(folder, rng, generatorseeder);
            ASSERT_TRUE(next.yearclosed);
            ++closed;
            SCOPED_TRACE("after the close of " + std::to_string(year));
            auto faults = seasonplay::readeveryfile(folder);
            ASSERT_TRUE(faults.empty()) << seasonplay::joined(faults);

            state = readstatefile(folder);
            EXPECT_EQ(state.theday, 1);
            EXPECT_EQ(state.theyear, year + 1);
            ASSERT_LE(state.numhorses, maxhorses);
            const int retired = readretiredcount(folder);
            ASSERT_LE(retired, maxretired);
            ASSERT_GE(retired, retiredcount) << "retired.dat lost horses";
            std::vector<HorseRecord> after = loadhorses(folder, state.numhorses);
            ASSERT_GE(after.size(), horses.size()) << "horse.dat never shrinks";
            // Each horse retired by this close left a free slot named "Retired" behind it.
            const auto retiredrecs = loadrecords<HorseRecord>(folder / files::retired, retired);
            for (int r = retiredcount + 1; r <= retired; ++r) {
                const int id = retiredrecs[static_cast<std::size_t>(r)].id;
                ASSERT_TRUE(id >= 1 && id <= state.numhorses) << "retired record " << r << " names horse " << id;
                const HorseRecord& slot = after[static_cast<std::size_t>(id)];
                EXPECT_TRUE(seasonplay::freeslot(slot)) << "horse " << id << " retired but its slot is not free";
                EXPECT_EQ(slot.name, seasonplay::padded20("Retired"));
                EXPECT_FALSE(seasonplay::freeslot(horses[static_cast<std::size_t>(id)])) << "a free slot retired again";
            }
            const auto seasonsheld = loadrecords<YearRecord>(folder / files::history, maxseasons);
            const YearRecord& kept = seasonsheld[static_cast<std::size_t>(year - 2000)];
            EXPECT_TRUE(kept.rank >= 1 && kept.rank <= maxstables) << "the player's rank " << kept.rank;

            const FolderSize size = foldersize(folder);
            growth.push_back({size.disk - lastsize.disk, size.bytes - lastsize.bytes, 0,
                              size.historyfiles - lastsize.historyfiles, size.historydisk - lastsize.historydisk});
            journals.push_back(size.journal);
            // After the first close has given every horse its previous-season file, a season's
            // new history files are those of the horses its auction brought: one at the auction,
            // the other at the close.
            if (year > newgameyear) {
                EXPECT_LE(growth.back().historyfiles, 2 * newhorses);
            }
            lastsize = size;
            retiredcount = retired;
            horses = std::move(after);
            continue;
        }

        const Entries entries = readentries(folder, day, state.numhorses);
        for (const Series& s : allseries())
            if (s.finalday == day) finaldays[day] = entries;
        NextDay next = playnextday(folder, rng, generatorseeder);
        ASSERT_TRUE(next.raced) << (next.messages.empty() ? "" : next.messages.back());

        const SeasonState now = readstatefile(folder);
        ASSERT_EQ(now.theday, day + 1);
        ASSERT_EQ(now.theyear, year);
        ASSERT_EQ(now.numhorses, state.numhorses);
        std::vector<HorseRecord> after = loadhorses(folder, now.numhorses);

        // A field of seven or more races; each of its runners gains one start. No horse holds
        // two posts of one day, and no free slot holds any.
        std::vector<int> starts(horses.size(), 0);
        std::vector<int> posted(horses.size(), 0);
        for (int slot = 1; slot <= racesperday; ++slot) {
            std::vector<int> runners;
            for (int h : entries[static_cast<std::size_t>(slot - 1)]) {
                if (h == 0) continue;
                ASSERT_EQ(++posted[static_cast<std::size_t>(h)], 1) << "horse " << h << " is entered twice on one day";
                ASSERT_FALSE(seasonplay::freeslot(horses[static_cast<std::size_t>(h)])) << "the free slot " << h << " is entered";
                runners.push_back(h);
            }
            if (runners.size() >= 7)
                for (int h : runners) ++starts[static_cast<std::size_t>(h)];
        }
        for (std::size_t i = 1; i < horses.size(); ++i) {
            ASSERT_EQ(after[i].races, horses[i].races + starts[i]) << "horse " << i << "'s starts";
            startschecked += starts[i];
        }
        state = now;
        horses = std::move(after);
    }

    ASSERT_EQ(finalsrun.size(), static_cast<std::size_t>(seasons));
    int finals = 0;
    for (int n : finalsrun) finals += n;
    EXPECT_GE(finals, 20);
    EXPECT_GE(finalsrun.front(), 4);
    // The auction keeps the world full: about as many horses race in every season as in the first.
    for (std::size_t k = 1; k < racing.size(); ++k) {
        EXPECT_GE(racing[k] * 10, racing[0] * 9) << "season " << k + 1 << ": " << racing[k] << " horses raced, " << racing[0] << " in the first";
        EXPECT_LE(racing[k] * 10, racing[0] * 11) << "season " << k + 1 << ": " << racing[k] << " horses raced, " << racing[0] << " in the first";
    }
    EXPECT_GT(startschecked, 30000);

    // What a season adds to the disk is bounded: charts, cards, entries and histories are
    // replaced, only the news, the honours, retired.dat and the new horses' histories grow. The first season writes the
    // calendar's charts and every horse's last-season history for the first time.
    ASSERT_EQ(growth.size(), static_cast<std::size_t>(seasons));
    EXPECT_LT(growth[0].disk, 16'000'000) << "the first season grew the folder by " << growth[0].disk << " bytes";
    for (std::size_t k = 1; k < growth.size(); ++k)
        EXPECT_LT(growth[k].disk - growth[k].historydisk, 1'000'000)
            << "season " << k + 1 << " grew the folder by " << growth[k].disk << " bytes, "
            << growth[k].historydisk << " of them in history files";
    EXPECT_LT(lastsize.disk, 50'000'000);
    for (std::size_t k = 0; k < journals.size(); ++k)
        EXPECT_LE(journals[k], static_cast<std::int64_t>(journalcap + journalchunk) + (4 << 20)) << "the journal after season " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonYears, ::testing::ValuesIn(seasonplay::seeds), seasonplay::seedname);

}  // namespace
