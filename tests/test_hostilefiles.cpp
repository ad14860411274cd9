// Files made to do harm rather than damaged by accident: a journal that names files outside
// the game folder or grows a file without end, and the record files of a played game, which
// must write back to their own bytes.
#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/fileiohooks.hpp"
#include "data/recordfile.hpp"
#include "seasonplay.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace trevalon;
namespace fs = std::filesystem;

void put64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
// A journal of one step, framed as the game frames it, so the recovery takes it for a step
// that was made durable.
std::string journalofonestep(const std::string& body) {
    return detail::journalheader(0) + detail::journalrecord(0, 1, body);
}

std::string entryhead(unsigned char kind, const std::string& name) {
    std::string e(1, static_cast<char>(kind));
    put32(e, static_cast<std::uint32_t>(name.size()));
    return e + name;
}
std::string wholeentry(const std::string& name, const std::string& bytes) {
    std::string e = entryhead(1, name);
    put64(e, bytes.size());
    return e + bytes;
}
std::string appendentry(const std::string& name, std::uint64_t sizebefore, const std::string& bytes) {
    std::string e = entryhead(2, name);
    put64(e, sizebefore);
    put64(e, bytes.size());
    return e + bytes;
}
std::string runsentry(const std::string& name, std::uint64_t newsize, std::uint64_t offset, const std::string& bytes) {
    std::string e = entryhead(3, name);
    put64(e, newsize);
    put32(e, 1);
    put64(e, offset);
    put32(e, static_cast<std::uint32_t>(bytes.size()));
    return e + bytes;
}

void putfile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
std::string getfile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HostileJournal, AStepNamingAFileOutsideTheGameFolderIsRefusedAndNothingIsWritten) {
    trevalon::testing::ScratchFolder outer("trevalon-hostile");
    const fs::path game = outer.path() / "game";
    fs::create_directories(game);
    const fs::path victim = outer.path() / "victim.txt";
    putfile(victim, "the player's own file");
    putfile(game / "paper.out", "Trevalon Raceway News!\r\n");
    for (const std::string& name : {std::string("../victim.txt"), victim.string(), std::string("sub/paper.out"),
                                    std::string(""), std::string(".."), std::string("..\\victim.txt")}) {
        SCOPED_TRACE(name);
        // A sound entry first: the refusal must come before anything is applied.
        putfile(game / files::journal,
                journalofonestep(wholeentry("paper.out", "changed\r\n") + wholeentry(name, "overwritten")));
        try {
            recoverfolder(game);
            ADD_FAILURE() << "the journal was applied";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), files::journal);
        }
        EXPECT_EQ(getfile(victim), "the player's own file");
        EXPECT_EQ(getfile(game / "paper.out"), "Trevalon Raceway News!\r\n");
        EXPECT_FALSE(fs::exists(game / "sub"));
    }
}

TEST(HostileJournal, AStepThatWouldGrowAFileFarBeyondTheJournalIsRefusedBeforeAnyAllocation) {
    trevalon::testing::ScratchFolder game("trevalon-hostile");
    putfile(game.path() / "paper.out", "Trevalon Raceway News!\r\n");
    const std::uint64_t huge = 1ull << 62;
    for (const std::string& entry :
         {appendentry("paper.out", huge, "x"), runsentry("paper.out", huge, 0, "x"),
          runsentry("paper.out", 10, huge, "x"), runsentry("paper.out", 10, 8, "xyz"),
          runsentry("paper.out", 100, ~0ull - 1, "xyz")}) {
        putfile(game.path() / files::journal, journalofonestep(entry));
        EXPECT_THROW(recoverfolder(game.path()), FileError);
        EXPECT_EQ(getfile(game.path() / "paper.out"), "Trevalon Raceway News!\r\n");
    }
    // A step the game could have written still recovers: an append at the file's end.
    putfile(game.path() / files::journal, journalofonestep(appendentry("paper.out", 24, "\r\nNews\r\n")));
    recoverfolder(game.path());
    EXPECT_EQ(getfile(game.path() / "paper.out"), "Trevalon Raceway News!\r\n\r\nNews\r\n");
}

// A journal cut at any byte (a disk that took only part of its last writes) recovers to the
// folder before the step cut off, or after it when all of it reached the disk: never a part.
TEST(HostileJournal, AJournalCutAtAnyByteRecoversToAWholeStep) {
    trevalon::testing::ScratchFolder game("trevalon-hostile");
    const fs::path f = game.path();
    putfile(f / "paper.out", "Trevalon Raceway News!\r\n");
    putfile(f / "horse.dat", std::string(400, 'h'));
    const std::string first = wholeentry("treva.ddd", " 1 \r\n") + appendentry("paper.out", 24, "Day 1\r\n");
    const std::string second = runsentry("horse.dat", 400, 182, "Blue Comet") + appendentry("paper.out", 31, "Day 2\r\n");
    const std::string journal = detail::journalheader(4) + detail::journalrecord(4, 1, first) + detail::journalrecord(4, 2, second);
    const std::size_t firstend = detail::journalheader(4).size() + detail::journalrecord(4, 1, first).size();
    std::string horses = std::string(400, 'h');
    horses.replace(182, 10, "Blue Comet");
    for (std::size_t cut = 0; cut <= journal.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut) + " of " + std::to_string(journal.size()));
        putfile(f / "paper.out", "Trevalon Raceway News!\r\n");
        putfile(f / "horse.dat", std::string(400, 'h'));
        fs::remove(f / "treva.ddd");
        putfile(f / files::journal, journal.substr(0, cut));
        recoverfolder(f);
        EXPECT_FALSE(fs::exists(f / files::journal));
        const std::string paper = getfile(f / "paper.out");
        if (cut < firstend) {
            EXPECT_EQ(paper, "Trevalon Raceway News!\r\n");
            EXPECT_FALSE(fs::exists(f / "treva.ddd"));
        } else if (cut < journal.size()) {
            EXPECT_EQ(paper, "Trevalon Raceway News!\r\nDay 1\r\n");
            EXPECT_EQ(getfile(f / "horse.dat"), std::string(400, 'h'));
        } else {
            EXPECT_EQ(paper, "Trevalon Raceway News!\r\nDay 1\r\nDay 2\r\n");
            EXPECT_EQ(getfile(f / "horse.dat"), horses);
        }
        if (cut >= firstend) {
            EXPECT_EQ(getfile(f / "treva.ddd"), " 1 \r\n");
        }
    }
    // A header damaged anywhere, or another epoch's records under it: nothing applied.
    for (std::size_t at = 0; at < 20; ++at) {
        std::string damaged = journal;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
        putfile(f / "paper.out", "Trevalon Raceway News!\r\n");
        putfile(f / files::journal, damaged);
        recoverfolder(f);
        EXPECT_EQ(getfile(f / "paper.out"), "Trevalon Raceway News!\r\n") << "header byte " << at;
    }
    putfile(f / files::journal, detail::journalheader(5) + journal.substr(detail::journalheader(4).size()));
    recoverfolder(f);
    EXPECT_EQ(getfile(f / "paper.out"), "Trevalon Raceway News!\r\n");
}

TEST(PlayedGame, EveryRecordFileWritesBackToItsOwnBytes) {
    seasonplay::SeasonFolder f;
    Rng rng(3);
    seasonplay::newgame(f.path(), rng);
    const RaceSeeder seeder = startgenerator(f.path(), 3, rng);
    // A whole season and the first days of the next: the year end retires horses and keeps
    // the season's line in history.dat.
    for (int i = 0; i < 205; ++i) playnextday(f.path(), rng, seeder);
    FileCommit::keepgenerator(nullptr);
    recoverfolder(f.path());
    const SeasonState s = readstatefile(f.path());
    auto same = [&](auto record, const char* name, int count) {
        using R = decltype(record);
        SCOPED_TRACE(name);
        const std::string bytes = getfile(f.path() / name);
        ASSERT_GE(bytes.size(), static_cast<std::size_t>(count) * R::length);
        ASSERT_GT(count, 0);
        const auto recs = loadrecords<R>(f.path() / name, count);
        EXPECT_EQ(encoderecords(recs, count), bytes.substr(0, static_cast<std::size_t>(count) * R::length));
    };
    same(HorseRecord{}, files::horses, s.numhorses);
    same(StableRecord{}, files::stables, s.numstables);
    same(TrainerRecord{}, files::trainers, s.numtrainers);
    same(DriverRecord{}, files::drivers, s.numdrivers);
    same(YearRecord{}, files::history, s.theyear - 2001);
    same(HorseRecord{}, files::retired, readretiredcount(f.path()));
}

}  // namespace

namespace {

TEST(HostileFolder, AStepThatAFolderInAFilesPlaceWouldStopChangesNothingAndLeavesNothingToRecover) {
    using namespace trevalon;
    trevalon::testing::ScratchFolder game("trevalon-hostile");
    const fs::path f = game.path();
    putfile(f / "treva.ddd", " 0 \r\n");
    fs::create_directory(f / "paper.out");
    try {
        FileCommit step(f);
        writefileatomic(f / "treva.ddd", " 3 \r\n");
        appendtofile(f / "paper.out", "\r\nNews\r\n");
        step.commit();
        ADD_FAILURE() << "the step went through";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), "paper.out");
    }
    EXPECT_EQ(getfile(f / "treva.ddd"), " 0 \r\n");
    // The folder gone, the next start has nothing of the step to complete.
    fs::remove(f / "paper.out");
    recoverfolder(f);
    EXPECT_EQ(getfile(f / "treva.ddd"), " 0 \r\n");
    EXPECT_FALSE(fs::exists(f / "paper.out"));
}

}  // namespace
