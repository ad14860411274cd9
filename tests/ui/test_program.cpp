// The game program started as a player starts it, from a folder of its own: it plays in its
// game folder and leaves the folder it was started from as it found it.
#include "data/namelists.hpp"
#include "programrun.hpp"
#include "scratchfolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using trevalon::testing::foldertree;
using trevalon::testing::ProgramStart;
using trevalon::testing::ScratchFolder;

bool hasnamelists(const fs::path& folder) {
    for (const trevalon::NameListInfo& list : trevalon::namelistinfo())
        if (!fs::exists(folder / list.file)) return false;
    return true;
}

// Starts the game and waits until it has put its name lists in `folder`, the last thing it
// does before it opens the hub, then until the hub has had time to show; the game, still
// waiting for its player, is then stopped. False when it ended by itself or never got there.
::testing::AssertionResult playsuntilthehub(ProgramStart start, const fs::path& folder) {
    start.program = TREVALON_GAME_PROGRAM;
    const pid_t pid = trevalon::testing::startprogram(start);
    int waitstatus = 0;
    auto ended = [&] { return ::waitpid(pid, &waitstatus, WNOHANG) == pid; };
    const auto giveup = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool there = false;
    while (!ended() && std::chrono::steady_clock::now() < giveup) {
        if (hasnamelists(folder)) {
            there = true;
            break;
        }
        if (!start.cwd.empty() && !fs::is_empty(start.cwd)) break;  // playing in the wrong folder
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bool stillrunning = there;
    if (there) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        stillrunning = !ended();
    }
    if (stillrunning || !there) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &waitstatus, 0);
    }
    if (!there) return ::testing::AssertionFailure() << "the game put no name lists in " << folder;
    if (!stillrunning)
        return ::testing::AssertionFailure()
               << "the game ended with status " << trevalon::testing::endstatus(waitstatus) << " before its player";
    return ::testing::AssertionSuccess();
}

TEST(GameProgram, StartedFromAnyFolderItPlaysInItsGameFolderAndLeavesTheStartFolderEmpty) {
    struct Case {
        const char* how;
        std::vector<std::string> args;
        std::map<std::string, std::optional<std::string>> env;
        const char* folder;  // under the scratch folder
    };
    ScratchFolder scratch("trevalon-program");
    const fs::path root = scratch.path();
    const Case cases[] = {
        {"a folder given", {(root / "given/game").string()}, {{"XDG_DATA_HOME", (root / "xdg").string()}}, "given/game"},
        {"no folder, a data folder", {}, {{"XDG_DATA_HOME", (root / "xdg").string()}, {"HOME", (root / "home").string()}},
         "xdg/trevalon"},
        {"no folder, only a home", {}, {{"XDG_DATA_HOME", std::nullopt}, {"HOME", (root / "home").string()}},
         "home/.local/share/trevalon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const fs::path start = root / "start";
        fs::create_directories(start);
        ProgramStart program;
        program.args = c.args;
        program.cwd = start;
        program.env = c.env;
        EXPECT_TRUE(playsuntilthehub(program, root / c.folder));
        EXPECT_EQ(foldertree(start), std::vector<std::string>{});
        fs::remove_all(root);
        fs::create_directories(root);
    }
}

TEST(GameProgram, HelpAndARefusedFolderNeedNoScreenAndWriteNothing) {
    ScratchFolder scratch("trevalon-program");
    ScratchFolder printed("trevalon-program-printed");
    const fs::path start = scratch.path() / "start";
    fs::create_directories(start);
    std::ofstream(start / "notafolder") << "x";
    ProgramStart program;
    program.program = TREVALON_GAME_PROGRAM;
    program.cwd = start;
    // No screen at all: a window would end the program at once.
    program.env = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                   {"XDG_DATA_HOME", (scratch.path() / "xdg").string()}};

    program.args = {"--help"};
    const auto help = trevalon::testing::runprogram(program, printed.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: trevalon [FOLDER]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find((scratch.path() / "xdg/trevalon").string()), std::string::npos) << help.out;

    program.args = {"notafolder/game"};
    const auto refused = trevalon::testing::runprogram(program, printed.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "trevalon: cannot play in \"notafolder/game\": \"" + (start / "notafolder").string() +
                               "\" is a file, not a folder\n");

    program.args = {"--windowed"};
    EXPECT_EQ(trevalon::testing::runprogram(program, printed.path()).status, 2);
    EXPECT_EQ(foldertree(scratch.path()), std::vector<std::string>({"start", "start/notafolder"}));
}

}  // namespace
