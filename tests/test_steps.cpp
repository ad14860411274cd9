// Every step of the game happens whole or not at all: a failure at any file operation of a
// day, of a year's close or of a race watched on the raceway, followed by a new start, leaves
// the game as a run that never failed.
#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/fileiohooks.hpp"
#include "play/playday.hpp"
#include "raceday/raceway.hpp"
#include "programrun.hpp"
#include "seasonplay.hpp"

#include <gtest/gtest.h>

#include "data/dialogs.hpp"
#include "data/textio.hpp"
#include "raceday/chartfiles.hpp"
#include "season/hub.hpp"
#include "season/world.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace trevalon;
namespace fs = std::filesystem;

// Every file but the journal, which only says how the steps were grouped.
std::map<std::string, std::string> gamefiles(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().filename() != files::journal)
            out[e.path().filename().string()] = readwholefile(e.path());
    return out;
}

// Every entry of the folder, the journal included: a folder at rest is compared whole.
std::map<std::string, std::string> everyfile(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out[e.path().filename().string()] = e.is_regular_file() ? readwholefile(e.path()) : std::string("<not a file>");
    return out;
}

// Bytes put on the disk past the game's file layer, as a crash leaves them.
void rawwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void copyfolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) fs::copy_file(e.path(), to / e.path().filename());
}

// The days from (day, year) to (untilday, untilyear), a close of the year counting as a day.
long daysbetween(const SeasonState& s, int untilday, int untilyear) {
    return (untilyear - s.theyear) * static_cast<long>(yearendday) + (untilday - s.theday);
}

// A seeded game, played as the season program plays it: the generator taken up where the
// folder's last step left it, as after a new start of the program.
long playuntil(const fs::path& folder, int day, int year) {
    Rng rng;
    const RaceSeeder seeder = startgenerator(folder, std::nullopt, rng);
    const long left = daysbetween(readstatefile(folder), day, year);
    for (long i = 0; i < left; ++i) playnextday(folder, rng, seeder);
    FileCommit::keepgenerator(nullptr);
    return left;
}

// The world a few days into a seeded game, made once for the tests below.
const fs::path& seededgame(int days) {
    static std::map<int, std::unique_ptr<seasonplay::SeasonFolder>> made;
    auto& slot = made[days];
    if (!slot) {
        slot = std::make_unique<seasonplay::SeasonFolder>();
        Rng rng;
        startgenerator(slot->path(), 11, rng);
        seasonplay::newgame(slot->path(), rng);
        const RaceSeeder seeder = startgenerator(slot->path(), std::nullopt, rng);
        for (int d = 0; d < days; ++d) playnextday(slot->path(), rng, seeder);
        FileCommit::keepgenerator(nullptr);
    }
    return slot->path();
}

struct Target {
    int day, year;
};

// Plays `from` forward to the target with the n-th file operation failing (as a full disk
// would), then starts again and plays on; returns what the failure said.
std::string failandresume(const fs::path& from, const fs::path& folder, long n, Target until) {
    copyfolder(from, folder);
    std::string said;
    Rng rng;
    const RaceSeeder seeder = startgenerator(folder, std::nullopt, rng);
    detail::failoperation(n, ENOSPC);
    try {
        const long left = daysbetween(readstatefile(folder), until.day, until.year);
        for (long i = 0; i < left; ++i) playnextday(folder, rng, seeder);
    } catch (const FileError& e) {
        said = e.what();
    }
    detail::failoperation(0, 0);
    FileCommit::keepgenerator(nullptr);
    recoverfolder(folder);
    playuntil(folder, until.day, until.year);
    return said;
}

struct StepCase {
    const char* what;
    int playedbefore;  // days into the game the step starts
    int days;          // days the step and what follows take
};

TEST(Steps, AFailureAnywhereInADayOrAYearCloseThenANewStartEndsAsARunThatNeverFailed) {
    const StepCase cases[] = {
        {"a race day with its races and day end", 4, 2},
        {"the close of the year and the next season's first day", 198, 2},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path& base = seededgame(c.playedbefore);
        const SeasonState start = readstatefile(base);
        seasonplay::SeasonFolder clean;
        copyfolder(base, clean.path());
        const long opsbefore = detail::operationcount();
        Rng rng;
        const RaceSeeder seeder = startgenerator(clean.path(), std::nullopt, rng);
        for (int d = 0; d < c.days; ++d) playnextday(clean.path(), rng, seeder);
        FileCommit::keepgenerator(nullptr);
        const long ops = detail::operationcount() - opsbefore;
        const SeasonState end = readstatefile(clean.path());
        const auto expected = gamefiles(clean.path());
        checkpointfolder(clean.path());
        const auto atrest = everyfile(clean.path());
        ASSERT_FALSE(atrest.count(files::journal));
        ASSERT_GT(ops, 20);
        ASSERT_NE(end.theday, start.theday);

        // The first operations (the journal's), some in the middle and the last ones.
        for (long n : {1L, 2L, 3L, 4L, 5L, ops / 7, ops / 3, ops / 2, (2 * ops) / 3, ops - 1, ops}) {
            SCOPED_TRACE("operation " + std::to_string(n) + " of " + std::to_string(ops));
            seasonplay::SeasonFolder folder;
            const std::string said = failandresume(base, folder.path(), n, {end.theday, end.theyear});
            EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
            EXPECT_EQ(gamefiles(folder.path()), expected);
            // At rest the two are one folder, whatever the failure did to the journal's room.
            checkpointfolder(folder.path());
            EXPECT_EQ(everyfile(folder.path()), atrest);
        }
    }
}

TEST(Steps, TheNextStartCompletesADurableStepDropsATornOneAndRemovesStrayTemporaries) {
    seasonplay::SeasonFolder f;
    writefileatomic(f.path() / "log", "a\n");
    writefileatomic(f.path() / "rec", "0123456789");
    {
        FileCommit step(f.path());
        appendtofile(f.path() / "log", "b\n");
        writeatoffset(f.path() / "rec", 3, "xy");
        step.commit();
    }
    const std::string log = readwholefile(f.path() / "log"), rec = readwholefile(f.path() / "rec");
    // A crash after the step was durable but before (or while) it reached the files: the
    // start applies it again, and an append is not made twice.
    rawwrite(f.path() / "log", "a\nb\nb\n");
    rawwrite(f.path() / "rec", "0123456789");
    recoverfolder(f.path());
    recoverfolder(f.path());
    EXPECT_EQ(readwholefile(f.path() / "log"), log);
    EXPECT_EQ(readwholefile(f.path() / "rec"), rec);

    // The start made the steps durable and took the journal away: nothing is left to replay
    // over what the player may do to the files before the next run.
    EXPECT_FALSE(fs::exists(f.path() / files::journal));

    // A step cut off while its record was written is no step at all; the whole one before it
    // is completed.
    {
        FileCommit step(f.path());
        appendtofile(f.path() / "log", "c\n");
        step.commit();
    }
    const std::string journal = readwholefile(f.path() / files::journal);
    {
        FileCommit step(f.path());
        appendtofile(f.path() / "log", "x\n");
        step.commit();
    }
    std::string torn = readwholefile(f.path() / files::journal);
    ASSERT_EQ(torn.size(), journal.size());
    std::size_t at = 0;
    while (at < torn.size() && torn[at] == journal[at]) ++at;
    ASSERT_LT(at + 12, torn.size());
    // The record's first bytes reached the disk, the rest did not.
    torn.replace(at + 12, torn.size() - at - 12, journal.substr(at + 12));
    rawwrite(f.path() / files::journal, torn);
    rawwrite(f.path() / "log", log);
    rawwrite(f.path() / "stable.dat.tmp123-4", "left by a rewrite cut off");
    rawwrite(f.path() / "notes.tmp", "the player's own");
    recoverfolder(f.path());
    EXPECT_EQ(readwholefile(f.path() / "log"), log + "c\n");
    EXPECT_FALSE(fileexists(f.path() / "stable.dat.tmp123-4"));
    EXPECT_TRUE(fileexists(f.path() / "notes.tmp"));
    EXPECT_FALSE(fs::exists(f.path() / files::journal));

    // A step whose record could not be written leaves no tail behind: the next one goes on
    // after the whole records, and a start completes both around it.
    {
        FileCommit step(f.path());
        appendtofile(f.path() / "log", "d\n");
        step.commit();
    }
    detail::failoperation(3, EIO);
    try {
        FileCommit step(f.path());
        appendtofile(f.path() / "log", "lost\n");
        step.commit();
        ADD_FAILURE() << "the step went through";
    } catch (const FileError&) {
    }
    detail::failoperation(0, 0);
    {
        FileCommit step(f.path());
        appendtofile(f.path() / "log", "e\n");
        step.commit();
    }
    rawwrite(f.path() / "log", log + "c\n");
    recoverfolder(f.path());
    EXPECT_EQ(readwholefile(f.path() / "log"), log + "c\nd\ne\n");
}

TEST(Steps, AFullDiskNamesTheFileAndTheReasonAndLeavesTheLastWholeStep) {
    const fs::path& base = seededgame(3);
    seasonplay::SeasonFolder f;
    copyfolder(base, f.path());
    const auto before = gamefiles(f.path());
    Rng rng;
    const RaceSeeder seeder = startgenerator(f.path(), std::nullopt, rng);
    // The journal's record is the first thing a step writes.
    detail::failoperation(2, ENOSPC);
    try {
        playnextday(f.path(), rng, seeder);
        FAIL() << "the day went through";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), files::journal);
        EXPECT_NE(e.reason().find("No space left on device"), std::string::npos) << e.reason();
    }
    detail::failoperation(0, 0);
    FileCommit::keepgenerator(nullptr);
    recoverfolder(f.path());
    EXPECT_EQ(gamefiles(f.path()), before);
}

// ---- The raceway, a race at a time ---------------------------------------------------------

// Runs the rest of the day on the raceway with every race watched, tick by tick; the n-th
// file operation (0 for none) fails, and the raceway is opened again after it.
void watchtheday(const fs::path& folder, long failat, bool& failed) {
    Rng rng(3);
    failed = false;
    detail::failoperation(failat, EIO);
    try {
        Raceway rw = loadraceway(folder, rng, [](Rng& r) { r.seed(9); });
        rw.Showhorses = false;
        for (RacewayState s = nextrace(rw, rng); s != RacewayState::dayended;) {
            rw.Showhorses = false;
            s = s == RacewayState::racing ? racetick(rw, rng) : nextrace(rw, rng);
        }
    } catch (const FileError&) {
        failed = true;
    }
    detail::failoperation(0, 0);
}

TEST(Steps, ARacewayCutOffMidDayResumesAtItsFirstRaceNotSettledAndRunsNoRaceTwice) {
    const fs::path& base = seededgame(2);
    seasonplay::SeasonFolder ready;
    copyfolder(base, ready.path());
    {
        // The hub's part of the day: its start-up and the entries.
        Rng rng(5);
        Hub hub;
        hub.folder = ready.path();
        RecordingDialogs dialogs;
        hubstartup(hub, dialogs, rng);
        ASSERT_TRUE(hubmenuenabled(hub, HubMenu::goRaces));
        hubgoraces(hub, rng, {});
    }
    const SeasonState day = readstatefile(ready.path());
    const int startsbefore = [&] {
        int n = 0;
        for (const HorseRecord& h : loadworld(ready.path()).horses) n += h.races;
        return n;
    }();

    seasonplay::SeasonFolder clean;
    copyfolder(ready.path(), clean.path());
    const long opsbefore = detail::operationcount();
    bool failed = false;
    watchtheday(clean.path(), 0, failed);
    const long ops = detail::operationcount() - opsbefore;

    int resumed = 0;
    for (long n : {ops / 8, ops / 4, ops / 2, (3 * ops) / 4}) {
        SCOPED_TRACE("operation " + std::to_string(n) + " of " + std::to_string(ops));
        seasonplay::SeasonFolder f;
        copyfolder(ready.path(), f.path());
        watchtheday(f.path(), n, failed);
        ASSERT_TRUE(failed);
        recoverfolder(f.path());
        // The charts of the races settled before the failure are the clean run's (unless the
        // failure came in the day end, which the start has now completed).
        const auto settled = readracedayprogress(f.path());
        for (int r = 1; settled && r <= settled->lastrace; ++r) {
            if (!fileexists(clean.path() / chartfilename(day.theday, r))) continue;
            EXPECT_EQ(readwholefile(f.path() / chartfilename(day.theday, r)),
                      readwholefile(clean.path() / chartfilename(day.theday, r)))
                << "race " << r;
        }
        // Unless the day end was cut off (and is complete now), the day goes on; going to the
        // races again enters nobody anew.
        if (readstatefile(f.path()).theday == day.theday) {
            ASSERT_TRUE(settled);
            ++resumed;
            const std::string entries = readwholefile(f.path() / entryname(day.theday));
            Rng rng(5);
            Hub hub;
            hub.folder = f.path();
            RecordingDialogs dialogs;
            hubstartup(hub, dialogs, rng);
            hubgoraces(hub, rng, {});
            EXPECT_EQ(readwholefile(f.path() / entryname(day.theday)), entries);
            watchtheday(f.path(), 0, failed);
            ASSERT_FALSE(failed);
        }

        // The day ended once, every runner started once: each chart's starters are the day's
        // starts, and no horse's history holds a race of the day twice.
        const World after = loadworld(f.path());
        EXPECT_EQ(after.state.theday, day.theday + 1);
        int starts = 0;
        for (const HorseRecord& h : after.horses) starts += h.races;
        int charted = 0;
        for (int r = 1; r <= racesperday; ++r)
            if (fileexists(f.path() / chartfilename(day.theday, r)))
                charted += static_cast<int>(readchartfile(f.path(), day.theday, r).size());
        EXPECT_EQ(starts - startsbefore, charted);
        for (const auto& e : fs::directory_iterator(f.path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("hse", 0) != 0) continue;
            std::set<std::string> seen;
            for (const std::string& line : splitlines(readwholefile(e.path())))
                EXPECT_TRUE(seen.insert(line).second || line.find(',') == std::string::npos) << name << ": " << line;
        }
        EXPECT_FALSE(fileexists(f.path() / racedayprogressfile));
    }
    EXPECT_GE(resumed, 2) << "the failures should cut off races, not only the day end";
}

// ---- The season program, killed ----------------------------------------------------------

int runseason(const std::vector<std::string>& args, long killafterus = -1) {
    std::vector<char*> argv;
    std::string program = TREVALON_SEASON_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    if (killafterus >= 0) {
        ::usleep(static_cast<useconds_t>(killafterus));
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(Steps, TheSeasonProgramKilledAtAnyMomentAndStartedAgainEndsAsARunThatWasNever) {
    const fs::path& base = seededgame(193);
    const SeasonState start = readstatefile(base);
    constexpr int days = 9;  // over the close of the year
    seasonplay::SeasonFolder clean;
    copyfolder(base, clean.path());
    recoverfolder(clean.path());
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(runseason({"--days", std::to_string(days), clean.path().string()}), 0);
    // The kills fall anywhere in a run as long as the clean one would take over the days left,
    // however fast the machine.
    const long runus = std::max<long>(
        20000, static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count()));
    const SeasonState end = readstatefile(clean.path());
    ASSERT_EQ(daysbetween(start, end.theday, end.theyear), days);

    seasonplay::SeasonFolder killed;
    copyfolder(base, killed.path());
    std::mt19937 when(7);
    int kills = 0;
    // Where the game stands is what it finds at its next start, its journal completed.
    auto daysleft = [&] {
        recoverfolder(killed.path());
        return daysbetween(readstatefile(killed.path()), end.theday, end.theyear);
    };
    // Killed again and again, started again each time; a game that got to the end is compared
    // and played once more from the start, so the kills keep falling on every part of the run.
    for (int attempt = 0; attempt < 100 && kills < 15; ++attempt) {
        const long left = daysleft();
        if (left == 0) {
            EXPECT_EQ(gamefiles(killed.path()), gamefiles(clean.path())) << "after " << kills << " kills";
            copyfolder(base, killed.path());
            continue;
        }
        const long window = std::max<long>(2000, runus * left / days);
        const int status =
            runseason({"--days", std::to_string(left), killed.path().string()}, static_cast<long>(when() % static_cast<unsigned long>(window)));
        if (WIFSIGNALED(status)) ++kills;
    }
    const long left = daysleft();
    if (left > 0) {
        ASSERT_EQ(runseason({"--days", std::to_string(left), killed.path().string()}), 0);
    }
    EXPECT_GE(kills, 15);
    EXPECT_EQ(gamefiles(killed.path()), gamefiles(clean.path()));
    EXPECT_FALSE(fs::exists(killed.path() / files::journal)) << "a clean end leaves no journal";

    // Stopped and started again by choice, the same.
    seasonplay::SeasonFolder twice;
    copyfolder(base, twice.path());
    ASSERT_EQ(runseason({"--days", "4", twice.path().string()}), 0);
    ASSERT_EQ(runseason({"--days", std::to_string(days - 4), twice.path().string()}), 0);
    EXPECT_EQ(gamefiles(twice.path()), gamefiles(clean.path()));
}

// A checkpoint cut off at any of its operations (a kill, a full disk, a failing sync): the
// journal stays or is gone, and the next start finds the game of the last step either way.
TEST(Steps, ACheckpointCutOffAtAnyOfItsOperationsLeavesTheLastStepForTheNextStart) {
    const fs::path& base = seededgame(5);
    seasonplay::SeasonFolder clean;
    copyfolder(base, clean.path());
    recoverfolder(clean.path());
    playuntil(clean.path(), readstatefile(clean.path()).theday + 2, readstatefile(clean.path()).theyear);
    const auto expected = gamefiles(clean.path());
    const long before = detail::operationcount();
    checkpointfolder(clean.path());
    const long ops = detail::operationcount() - before;
    ASSERT_GE(ops, 3) << "a sync of the files, the journal's removal, a sync of the folder";
    EXPECT_EQ(gamefiles(clean.path()), expected);
    EXPECT_FALSE(fs::exists(clean.path() / files::journal));

    for (long n = 1; n <= ops; ++n) {
        SCOPED_TRACE("operation " + std::to_string(n) + " of " + std::to_string(ops));
        seasonplay::SeasonFolder f;
        copyfolder(base, f.path());
        recoverfolder(f.path());
        playuntil(f.path(), readstatefile(f.path()).theday + 2, readstatefile(f.path()).theyear);
        detail::failoperation(n, EIO);
        EXPECT_THROW(checkpointfolder(f.path()), FileError);
        detail::failoperation(0, 0);
        recoverfolder(f.path());
        EXPECT_EQ(gamefiles(f.path()), expected);
        EXPECT_FALSE(fs::exists(f.path() / files::journal));
    }
}

// The player's own edit between two runs is what the next run reads: at rest there is no
// journal to put the files back as the game last wrote them.
TEST(Steps, AFileEditedBetweenTwoRunsKeepsTheEdit) {
    const fs::path& base = seededgame(2);
    seasonplay::SeasonFolder f;
    copyfolder(base, f.path());
    ASSERT_EQ(runseason({"--days", "3", f.path().string()}), 0);
    EXPECT_FALSE(fs::exists(f.path() / files::journal)) << "a clean end leaves no journal";
    // The player's stable renamed in stable.dat, as with a hex editor, and a backup of one
    // history file put back.
    std::string stables = readwholefile(f.path() / files::stables);
    ASSERT_GT(stables.size(), 1u);
    stables[0] = stables[0] == 'Z' ? 'Y' : 'Z';
    rawwrite(f.path() / files::stables, stables);
    const std::string paper = readwholefile(f.path() / files::paper) + "Edited by the player\r\n";
    rawwrite(f.path() / files::paper, paper);
    ASSERT_EQ(runseason({"--days", "0", f.path().string()}), 0);
    EXPECT_EQ(readwholefile(f.path() / files::stables), stables);
    EXPECT_EQ(readwholefile(f.path() / files::paper), paper);
}

// A seeded game that lost its generator's file goes on unseeded, and says so.
TEST(Steps, ASeededGameWithoutItsGeneratorSaysItGoesOnUnseeded) {
    const fs::path& base = seededgame(2);
    seasonplay::SeasonFolder f;
    copyfolder(base, f.path());
    recoverfolder(f.path());
    fs::remove(f.path() / files::generator);
    seasonplay::SeasonFolder scratch;
    trevalon::testing::ProgramStart start;
    start.program = TREVALON_SEASON_PROGRAM;
    start.args = {"--days", "1", f.path().string()};
    const auto run = trevalon::testing::runprogram(start, scratch.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("trevalon.rng is missing: the game goes on unseeded"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(f.path() / files::generator)) << "an unseeded game keeps no generator";
}

}  // namespace
