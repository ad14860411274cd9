/*
 * While a FileCommit is open on a folder, the ordinary file functions hold their writes back, and
 * reads already return the held result. commit() on the outermost step puts everything on disk; a
 * step destroyed without it drops what it held. Each test has its own TempFolder and compares
 * readwholefile and fileexists, which see the step's view, with f.files() and fileexists_ondisk,
 * which look at the folder itself.
 */
#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "worldfixture.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using fixture::TempFolder;

TEST(FileCommit, HoldsEveryKindOfWriteUntilCommitAndReadsItsOwnWrites) {
    TempFolder f;
    writefileatomic(f.path() / "whole", "old");
    appendtofile(f.path() / "log", "line 1\n");
    writefileatomic(f.path() / "gone", "x");
    writefileatomic(f.path() / "rec", "aaaaaaaa");
    {
        FileCommit step(f.path());
        writefileatomic(f.path() / "whole", "new");
        appendtofile(f.path() / "log", "line 2\n");
        appendtofile(f.path() / "log", "line 3\n");
        removefile(f.path() / "gone");
        // Overwrites two bytes in place from offset 2, so the length stays eight.
        writeatoffset(f.path() / "rec", 2, "bb");
        appendtofile(f.path() / "fresh", "first");

        // The step sees its own writes ...
        EXPECT_EQ(readwholefile(f.path() / "whole"), "new");
        EXPECT_EQ(readwholefile(f.path() / "log"), "line 1\nline 2\nline 3\n");
        EXPECT_FALSE(fileexists(f.path() / "gone"));
        EXPECT_THROW(readwholefile(f.path() / "gone"), FileError);
        EXPECT_EQ(readwholefile(f.path() / "rec"), "aabbaaaa");
        EXPECT_TRUE(fileexists(f.path() / "fresh"));
        // ... and the folder none of them.
        EXPECT_EQ(f.files(), (std::vector<std::string>{"gone", "log", "rec", "whole"}));
        EXPECT_TRUE(fileexists_ondisk(f.path() / "gone"));
        step.commit();
    }
    EXPECT_EQ(readwholefile(f.path() / "whole"), "new");
    EXPECT_EQ(readwholefile(f.path() / "log"), "line 1\nline 2\nline 3\n");
    EXPECT_EQ(readwholefile(f.path() / "rec"), "aabbaaaa");
    EXPECT_EQ(readwholefile(f.path() / "fresh"), "first");
    // The trevalon.jnl file stays in the folder after a commit, so it belongs in the expected
    // list.
    EXPECT_EQ(f.files(), (std::vector<std::string>{"fresh", "log", "rec", "trevalon.jnl", "whole"}));
}

TEST(FileCommit, AStepLeftWithoutCommitChangesNothingAndInnerStepsJoinTheOuterOne) {
    TempFolder f;
    writefileatomic(f.path() / "a", "old");
    try {
        FileCommit step(f.path());
        writefileatomic(f.path() / "a", "half");
        appendtofile(f.path() / "b", "half");
        throw FileError("a", "the disk said no");
    } catch (const FileError&) {
    }
    EXPECT_EQ(readwholefile(f.path() / "a"), "old");
    EXPECT_FALSE(fileexists(f.path() / "b"));

    {
        FileCommit outer(f.path());
        {
            FileCommit inner(f.path());
            EXPECT_FALSE(inner.outermost());
            writefileatomic(f.path() / "a", "inner");
            inner.commit();
        }
        EXPECT_EQ(FileCommit::current(), &outer);
        // The inner commit has handed its write to the outer step: no trevalon.jnl has appeared,
        // though a read already gives the inner text.
        EXPECT_EQ(f.files(), (std::vector<std::string>{"a"}));
        EXPECT_EQ(readwholefile(f.path() / "a"), "inner");
        appendtofile(f.path() / "a", "+outer");
        outer.commit();
    }
    EXPECT_EQ(FileCommit::current(), nullptr);
    EXPECT_EQ(readwholefile(f.path() / "a"), "inner+outer");
}

TEST(FileCommit, ARemovedFileWrittenAgainInTheSameStepStartsEmpty) {
    TempFolder f;
    writefileatomic(f.path() / "list", "old old old");
    FileCommit step(f.path());
    removefile(f.path() / "list");
    // The append must build on the removal, not on the content still on disk, or the result would
    // be "old old oldnew".
    appendtofile(f.path() / "list", "new");
    step.commit();
    EXPECT_EQ(readwholefile(f.path() / "list"), "new");
}
