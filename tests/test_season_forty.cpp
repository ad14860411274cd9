// Forty seasons from a new game, played day by day through the calls the season program makes:
// long past the season in which retired.dat fills, the world keeps renewing. Old horses
// retire every year, the auction refills their slots, the stables stay full and young, and
// the folder stops growing once the retired file is full.
#include "records/careerleaders.hpp"
#include "records/horselists.hpp"
#include "seasonplay.hpp"
#include "stable/auction.hpp"
#include "stable/breeding.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace trevalon;
using seasonplay::SeasonFolder;

constexpr int seasons = 40;

struct FolderTally {
    std::int64_t files = 0;
    std::int64_t bytes = 0;
};

// The game's own files: the journal apart, which is emptied whenever it reaches its cap.
FolderTally tally(const fs::path& folder) {
    FolderTally t;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename() == files::journal) continue;
        ++t.files;
        t.bytes += static_cast<std::int64_t>(e.file_size());
    }
    return t;
}

bool historyfile(const std::string& file, std::string& name20) {
    if (file.size() != 27 || (file.rfind("hse", 0) != 0 && file.rfind("pre", 0) != 0) ||
        file.compare(23, 4, ".ddd") != 0)
        return false;
    name20 = file.substr(3, 20);
    return true;
}

struct AfterAuction {
    int active = 0;
    double meanage = 0;
};

// Right after a season's auction: retired.dat within its bound and its count true, no two
// horses, active or retired, of one name, every stable's horse count the horses it owns, and
// every history file a horse's own, every horse that raced with its file.
AfterAuction checkafterauction(const fs::path& folder) {
    AfterAuction out;
    const SeasonState state = readstatefile(folder);
    const int R = readretiredcount(folder);
    EXPECT_LE(R, maxretired);
    // retired.dat comes with the first retirement.
    const std::uintmax_t size = fileexists(folder / files::retired) ? fs::file_size(folder / files::retired) : 0;
    EXPECT_EQ(size, static_cast<std::uintmax_t>(R) * HorseRecord::length) << "treva.ddd holds " << R;
    const auto horses = loadrecords<HorseRecord>(folder / files::horses, state.numhorses);
    const auto retired = size ? loadrecords<HorseRecord>(folder / files::retired, R) : std::vector<HorseRecord>(1);
    const auto stables = loadrecords<StableRecord>(folder / files::stables, state.numstables);

    std::set<std::string> names;
    std::vector<int> owned(stables.size(), 0);
    std::int64_t ages = 0;
    for (std::size_t i = 1; i < horses.size(); ++i) {
        const HorseRecord& h = horses[i];
        EXPECT_TRUE(names.insert(h.name).second) << "horse " << i << " shares the name " << h.name;
        if (seasonplay::freeslot(h)) continue;
        ++out.active;
        ages += h.age;
        if (h.owner >= 0 && h.owner <= state.numstables) {
            ++owned[static_cast<std::size_t>(h.owner)];
        } else {
            ADD_FAILURE() << "horse " << i << " has the owner " << h.owner;
        }
    }
    for (std::size_t r = 1; r < retired.size(); ++r)
        EXPECT_TRUE(names.insert(retired[r].name).second) << "retired horse " << r << " shares the name " << retired[r].name;
    for (std::size_t s = 1; s < stables.size(); ++s)
        EXPECT_EQ(stables[s].horsecount, owned[s]) << "stable " << s << "'s horse count";
    out.meanage = out.active ? static_cast<double>(ages) / out.active : 0;

    std::set<std::string> histories;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string file = e.path().filename().string();
        std::string name;
        if (!historyfile(file, name)) continue;
        EXPECT_TRUE(names.count(name)) << file << " belongs to no horse";
        if (file[0] == 'h') histories.insert(name);
    }
    auto raced = [&](const HorseRecord& h, const char* what) {
        if (h.careerraces > 0) {
            EXPECT_TRUE(histories.count(h.name)) << what << " " << h.name << " raced but has no history";
        }
    };
    for (std::size_t i = 1; i < horses.size(); ++i)
        if (!seasonplay::freeslot(horses[i])) raced(horses[i], "horse");
    for (std::size_t r = 1; r < retired.size(); ++r) raced(retired[r], "retired horse");
    return out;
}

// Each day's races run: the slots of its entry file with a field of seven or more.
int racesof(const Entries& entries) {
    int races = 0;
    for (const auto& race : entries)
        if (std::count_if(race.begin(), race.end(), [](int h) { return h != 0; }) >= 7) ++races;
    return races;
}

class SeasonForty : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SeasonForty, FortySeasonsFromANewGameKeepTheWorldFullYoungAndBusy) {
    SeasonFolder game;
    const fs::path& folder = game.path();
    Rng rng;
    rng.seed(GetParam());
    seasonplay::newgame(folder, rng);

    std::vector<AfterAuction> auctions;  // [season - 1]
    std::vector<int> retirements;        // by the close of each season
    std::vector<int> races;              // run in each season
    FolderTally after20, after40;
    SeasonState state = readstatefile(folder);
    int closed = 0;
    while (closed < seasons) {
        const int day = state.theday;
        SCOPED_TRACE("day " + std::to_string(day) + " of " + std::to_string(state.theyear));
        if (day == 1) {
            const HeldAuction held = holdauction(folder, rng);
            ASSERT_TRUE(held.held);
            auctions.push_back(checkafterauction(folder));
            if (::testing::Test::HasFailure()) return;
            races.push_back(0);
        }
        if (day != yearendday) races.back() += racesof(readentries(folder, day, state.numhorses));
        const NextDay next = playnextday(folder, rng, generatorseeder);
        ASSERT_TRUE(next.raced || next.yearclosed) << (next.messages.empty() ? "" : next.messages.back());
        state = readstatefile(folder);
        if (next.yearclosed) {
            ++closed;
            const auto horses = loadrecords<HorseRecord>(folder / files::horses, state.numhorses);
            retirements.push_back(static_cast<int>(
                std::count_if(horses.begin() + 1, horses.end(), [](const HorseRecord& h) { return seasonplay::freeslot(h); })));
            if (closed == 20) after20 = tally(folder);
            if (closed == 40) after40 = tally(folder);
        }
    }
    // Every file still reads, and the windows over the retired horses load the full file.
    const auto faults = seasonplay::readeveryfile(folder);
    EXPECT_TRUE(faults.empty()) << seasonplay::joined(faults);
    EXPECT_EQ(readretiredcount(folder), maxretired);
    EXPECT_EQ(loadretiredlist(folder).horses.size(), static_cast<std::size_t>(maxretired) + 1);
    Breeding barn;
    loadbreeding(barn, folder);
    EXPECT_EQ(barn.R, maxretired);
    loadcareerleaders(folder);

    auto figures = [](const auto& v) {
        std::string s;
        for (const auto& x : v) {
            s += ' ';
            s += std::to_string(x);
        }
        return s;
    };
    SCOPED_TRACE("retirements:" + figures(retirements) + "\nraces:" + figures(races));

    // Old horses retire every season, retired.dat full or not. The count follows the waves of
    // the world's ages (a strong auction year retires strongly six years on), some 25 % around
    // its mean; a world that stopped renewing would fall far below.
    const double mean = std::accumulate(retirements.begin() + 1, retirements.begin() + 10, 0.0) / 9;
    for (int s = 3; s <= seasons; ++s) {
        const int n = retirements[static_cast<std::size_t>(s - 1)];
        EXPECT_GE(n, 0.7 * mean) << "season " << s << " retired " << n;
        EXPECT_LE(n, 1.3 * mean) << "season " << s << " retired " << n;
    }
    // The stables stay full and young.
    for (int s = 2; s <= seasons; ++s) {
        const AfterAuction& a = auctions[static_cast<std::size_t>(s - 1)];
        EXPECT_GE(a.active * 10, auctions[0].active * 9) << "season " << s << ": " << a.active << " active horses";
        EXPECT_LE(a.active * 10, auctions[0].active * 11) << "season " << s << ": " << a.active << " active horses";
        if (s >= 5) {
            EXPECT_NEAR(a.meanage, auctions[4].meanage, 0.5) << "season " << s << "'s mean age";
        }
    }
    // And busy: about as many races in season 40 as in season 5, when the new game's world has
    // nearly settled.
    for (int s = 5; s <= seasons; ++s) {
        const int n = races[static_cast<std::size_t>(s - 1)];
        EXPECT_GE(n * 100, races[4] * 88) << "season " << s << " ran " << n << " races";
        EXPECT_LE(n * 100, races[4] * 112) << "season " << s << " ran " << n << " races";
    }
    // The folder stops growing.
    EXPECT_LE(after40.files * 10, after20.files * 12) << after20.files << " files after 20 seasons, " << after40.files << " after 40";
    EXPECT_LE(after40.bytes * 10, after20.bytes * 12) << after20.bytes << " bytes after 20 seasons, " << after40.bytes << " after 40";
    RecordProperty("retirements", figures(retirements));
    RecordProperty("races", figures(races));
    std::printf("retirements:%s\nraces:%s\nactive after the auctions: %d (season 1), %d (season 40); mean age %.2f "
                "(season 5), %.2f (season 40)\nfolder: %lld files, %lld bytes after 20 seasons; %lld files, %lld "
                "bytes after 40\n",
                figures(retirements).c_str(), figures(races).c_str(), auctions[0].active, auctions.back().active,
                auctions[4].meanage, auctions.back().meanage, static_cast<long long>(after20.files),
                static_cast<long long>(after20.bytes), static_cast<long long>(after40.files),
                static_cast<long long>(after40.bytes));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonForty, ::testing::ValuesIn(seasonplay::seeds), seasonplay::seedname);

}  // namespace
