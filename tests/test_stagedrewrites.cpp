/*
 * Checks that StagedRewrites holds back new file contents until commit renames them into place in
 * staging order. The tests drop a batch without commit, make a commit fail halfway and sync before
 * committing. A commit is not all or nothing: files renamed before a failure stay changed.
 */
#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "worldfixture.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using fixture::TempFolder;

TEST(StagedRewrites, NothingChangesUntilCommitAndAnUncommittedBatchLeavesNoTrace) {
    TempFolder f;
    writefileatomic(f.path() / "a", "old a");
    {
        // Leaving the block destroys the batch uncommitted, which must also remove whatever
        // staging wrote, so the folder lists only a.
        StagedRewrites batch;
        batch.stage(f.path() / "a", "new a");
        batch.stage(f.path() / "b", "new b", true);
        EXPECT_EQ(batch.size(), 2u);
        EXPECT_EQ(readwholefile(f.path() / "a"), "old a");
        EXPECT_FALSE(fileexists(f.path() / "b"));
    }
    EXPECT_EQ(f.files(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(readwholefile(f.path() / "a"), "old a");

    StagedRewrites batch;
    batch.stage(f.path() / "a", "new a");
    batch.stage(f.path() / "b", "new b");
    batch.commit();
    EXPECT_EQ(readwholefile(f.path() / "a"), "new a");
    EXPECT_EQ(readwholefile(f.path() / "b"), "new b");
    EXPECT_EQ(f.files(), (std::vector<std::string>{"a", "b"}));
}

TEST(StagedRewrites, AFailedRenameKeepsTheEarlierOnesAndRemovesTheRest) {
    TempFolder f;
    // A folder that is not empty stands at b, so the rename onto it fails after a has gone through
    // and before c is tried. It still appears as b in the final listing.
    fs::create_directories(f.path() / "b" / "in the way");
    StagedRewrites batch;
    batch.stage(f.path() / "a", "new a");
    batch.stage(f.path() / "b", "new b");
    batch.stage(f.path() / "c", "new c");
    try {
        batch.commit();
        FAIL() << "the rename over a folder went through";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), "b");
    }
    EXPECT_EQ(readwholefile(f.path() / "a"), "new a");
    EXPECT_EQ(f.files(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(batch.size(), 0u);
}

TEST(StagedRewrites, OneSyncMakesTheWholeBatchDurableBeforeTheRenames) {
    TempFolder f;
    writefileatomic(f.path() / "a", "old a");
    StagedRewrites batch;
    // Read after writefileatomic, so that the differences count only what the batch adds.
    const std::uint64_t files = syncedfilecount(), waits = disksynccount();
    batch.sync();  // nothing staged: no wait
    EXPECT_EQ(disksynccount(), waits);
    batch.stage(f.path() / "a", "new a");
    batch.stage(f.path() / "b", "new b");
    batch.sync();
    EXPECT_EQ(syncedfilecount() - files, 2u);
    EXPECT_EQ(readwholefile(f.path() / "a"), "old a");
    batch.commit();
    EXPECT_EQ(readwholefile(f.path() / "a"), "new a");
    EXPECT_EQ(readwholefile(f.path() / "b"), "new b");
    EXPECT_EQ(f.files(), (std::vector<std::string>{"a", "b"}));
}
