// The programs' front door: which folder the game plays in, and what a command line it cannot
// follow gets (one line, status 2, nothing written). The game's reading of its command line is
// driven directly; the season program is run as a player runs it.
#include "bin/commandline.hpp"
#include "data/gamefiles.hpp"
#include "programrun.hpp"
#include "scratchfolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using trevalon::GameCommand;
using trevalon::readgamecommand;
using trevalon::testing::foldertree;
using trevalon::testing::ScratchFolder;

// Needs the newline at the very end and no other one, so empty text, a line without its end and a
// message of two lines are all refused.
bool oneline(const std::string& text) {
    return !text.empty() && text.back() == '\n' && std::count(text.begin(), text.end(), '\n') == 1;
}

// Where /proc is not mounted, the case that relies on it is left out.
bool procmounted() { return fs::is_directory("/proc/self"); }

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the next step looks at it. An existing file is replaced.
void put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A scratch folder holding a file, a read-only folder and a folder with a game in it: the
// places a bad game folder is tried against.
struct Surroundings {
    // Members are set up in the order they are declared, so scratch must stay above root, which
    // takes its path.
    ScratchFolder scratch{"trevalon-commandline"};
    fs::path root = scratch.path();
    Surroundings() {
        put(root / "afile", "not a folder\n");
        fs::create_directories(root / "readonly");
        // Read and execute without write: the folder can be listed and entered, but an ordinary
        // user cannot create anything in it.
        fs::permissions(root / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
        fs::create_directories(root / "game");
        put(root / "game" / "horse.dat", "kept");
    }
    // The destructor body runs before the members are destroyed, so the folder is writable again
    // by the time scratch goes away.
    ~Surroundings() { fs::permissions(root / "readonly", fs::perms::owner_all); }
};

TEST(CommandLine, TheDefaultFolderIsTheDataFolderWhateverFolderTheGameStartsIn) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    // The XDG folder wins when it is absolute. Unset, empty or relative, it gives way to
    // .local/share under the home folder, and when the home is relative or unset as well the
    // result is an empty path.
    const Case cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/trevalon"},
        {nullptr, "/home/ann", "/home/ann/.local/share/trevalon"},
        {"", "/home/ann", "/home/ann/.local/share/trevalon"},
        // A relative data folder would be a different folder from every start folder.
        {"data", "/home/ann", "/home/ann/.local/share/trevalon"},
        {"data", "home", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trevalon::defaultgamefolder(c.xdg, c.home), fs::path(c.folder))
            << (c.xdg ? c.xdg : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

TEST(CommandLine, WithNoFolderTheGamePlaysInItsDataFolderMadeWhenMissing) {
    Surroundings s;
    // Neither xdg nor home exists yet, so a folder found later was made by readgamecommand, its
    // parents included.
    const fs::path xdg = s.root / "xdg";
    const GameCommand viaxdg = readgamecommand({}, xdg.c_str(), (s.root / "home").c_str());
    ASSERT_EQ(viaxdg.folder, xdg / "trevalon") << viaxdg.err;
    EXPECT_TRUE(fs::is_directory(xdg / "trevalon"));
    EXPECT_EQ(viaxdg.out + viaxdg.err, "");
    // With the XDG folder usable, the home path is not touched.
    EXPECT_FALSE(fs::exists(s.root / "home"));

    const GameCommand viahome = readgamecommand({}, nullptr, (s.root / "home").c_str());
    ASSERT_EQ(viahome.folder, s.root / "home/.local/share/trevalon") << viahome.err;
    EXPECT_TRUE(fs::is_directory(s.root / "home/.local/share/trevalon"));

    // With no place to play in, the command carries no folder but a status and a message, the same
    // shape as a folder that is refused.
    const GameCommand nowhere = readgamecommand({}, nullptr, nullptr);
    EXPECT_FALSE(nowhere.folder);
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_TRUE(oneline(nowhere.err)) << nowhere.err;
}

TEST(CommandLine, AFolderGivenIsTheOnePlayedInMadeWithItsParentsOrKeptAsItIs) {
    Surroundings s;
    const fs::path home = s.root / "home";
    // The four are a folder with missing parents, one that already holds a game, the same with a
    // trailing slash, and a name that looks like an option.
    for (const fs::path& folder : {s.root / "new/games/first", s.root / "game", s.root / "game/", s.root / "-odd"}) {
        std::vector<std::string> args{folder.string()};
        // A leading dash would make the name read as an option, so "--" goes first to mark the end
        // of the options.
        if (folder.filename() == "-odd") args.insert(args.begin(), "--");
        const GameCommand c = readgamecommand(args, nullptr, home.c_str());
        ASSERT_EQ(c.folder, folder) << c.err;
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
        EXPECT_EQ(c.out + c.err, "");
    }
    EXPECT_EQ(trevalon::testing::filetext(s.root / "game" / "horse.dat"), "kept");
    EXPECT_FALSE(fs::exists(home)) << "a folder given leaves the data folder alone";
}

TEST(CommandLine, AFolderThatCannotBeMadeOrWrittenIsOneLineAndStatusTwoWithNothingWritten) {
    Surroundings s;
    // Root may write whatever the permission bits say, so the read-only cases hold only for other
    // users, and the /proc case gets a different message.
    const bool root = ::geteuid() == 0;
    struct Case {
        fs::path folder;
        const char* says;  // part of the line
        bool holds = true;
    };
    // Bad places are tried both as the folder itself and as a parent of it. The name of 300
    // characters is longer than common file systems allow, and its parent "new" does not exist
    // either, so making that parent first and then failing would show up in the tree comparison.
    const Case cases[] = {
        {s.root / "afile", "is a file, not a folder"},
        {s.root / "afile/game", "is a file, not a folder"},
        {s.root / "new" / std::string(300, 'x'), "File name too long"},
        // The kernel's own folders, where nobody makes one, root included.
        {"/proc/trevalon-test-folder/game", root ? "cannot be made" : "may not be written", procmounted()},
        {"/dev/null/game", "is not a folder"},
        // Only a user other than root is held back by a folder's permissions.
        {s.root / "readonly/game", "may not be written", !root},
        {s.root / "readonly", "may not be written", !root},
    };
    // Taken once before the loop and compared once after it, so a leftover from any of the cases
    // fails the test.
    const std::vector<std::string> before = foldertree(s.root);
    for (const Case& c : cases) {
        if (!c.holds) continue;
        const GameCommand cmd = readgamecommand({c.folder.string()}, (s.root / "xdg").c_str(), nullptr);
        EXPECT_FALSE(cmd.folder) << c.folder;
        EXPECT_EQ(cmd.status, 2) << c.folder;
        EXPECT_TRUE(oneline(cmd.err)) << cmd.err;
        // A find backwards from position 0 can match only at the start, so this checks the
        // beginning of the line, with the folder quoted as it was given.
        EXPECT_EQ(cmd.err.rfind("trevalon: cannot play in \"" + c.folder.string() + "\": ", 0), 0u) << cmd.err;
        EXPECT_NE(cmd.err.find(c.says), std::string::npos) << cmd.err;
        EXPECT_EQ(cmd.out, "");
    }
    EXPECT_EQ(foldertree(s.root), before);
}

TEST(CommandLine, HelpVersionAndWrongArgumentsMakeNoFolder) {
    Surroundings s;
    const fs::path xdg = s.root / "xdg";
    // The XDG folder is usable here, so an answer that went on to prepare the game would leave a
    // folder behind and change this tree.
    const std::vector<std::string> before = foldertree(s.root);

    const GameCommand help = readgamecommand({"--help"}, xdg.c_str(), nullptr);
    EXPECT_EQ(help.status, 0);
    EXPECT_FALSE(help.folder);
    EXPECT_EQ(help.out.rfind("usage: trevalon [FOLDER]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("${XDG_DATA_HOME:-~/.local/share}/trevalon"), std::string::npos) << help.out;
    // Help shows the rule for the default folder and also the path it works out to with the
    // present settings.
    EXPECT_NE(help.out.find((xdg / "trevalon").string()), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
    // Help wins even when a folder stands before it, and the short form prints the same text.
    EXPECT_EQ(readgamecommand({s.root.string(), "-h"}, xdg.c_str(), nullptr).out, help.out);

    const GameCommand version = readgamecommand({"--version"}, xdg.c_str(), nullptr);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("trevalon ") + trevalon::programversion + "\n");

    // Two unknown options, a lone dash, and two folders where one is allowed. The option in the
    // second entry comes before a good folder, which must not rescue it.
    const std::vector<std::vector<std::string>> wrong{
        {"--fullscreen"}, {"-x", s.root.string()}, {"-"}, {s.root.string(), (s.root / "game").string()}};
    for (const auto& args : wrong) {
        const GameCommand c = readgamecommand(args, xdg.c_str(), nullptr);
        EXPECT_EQ(c.status, 2) << args[0];
        EXPECT_FALSE(c.folder) << args[0];
        EXPECT_TRUE(oneline(c.err)) << c.err;
        EXPECT_NE(c.err.find("trevalon --help"), std::string::npos) << c.err;
        EXPECT_EQ(c.out, "");
    }
    EXPECT_EQ(foldertree(s.root), before);
}

// ---- The season program, as a player runs it -----------------------------------------------

trevalon::testing::ProgramRun season(const std::vector<std::string>& args, const fs::path& scratch) {
    // Starts the built program as a process of its own, so the status and both outputs are the
    // ones a player would get.
    trevalon::testing::ProgramStart start;
    start.program = TREVALON_SEASON_PROGRAM;
    start.args = args;
    return trevalon::testing::runprogram(start, scratch);
}

TEST(CommandLine, TheSeasonProgramHelpsRefusesAFolderInOneLineAndFailsAsTheGame) {
    Surroundings s;
    // The program's runs get their own scratch folder, outside s.root, so that nothing they leave
    // there can upset the tree comparison.
    ScratchFolder printed("trevalon-season-printed");

    const auto help = season({"--help"}, printed.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: trevalon-season ", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    const auto version = season({"--version"}, printed.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("trevalon-season ") + trevalon::programversion + "\n");
    // In turn: no folder, an unknown option, and a negative number of days. These get the usage
    // text, not the single line given for a folder that cannot be used.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--days", "1"}, {"--fast", "--days", "1", (s.root / "x").string()}, {"--days", "-3", (s.root / "x").string()}}) {
        const auto wrong = season(args, printed.path());
        EXPECT_EQ(wrong.status, 2) << args[0];
        EXPECT_EQ(wrong.err.rfind("usage: trevalon-season ", 0), 0u) << wrong.err;
    }

    const std::vector<std::string> before = foldertree(s.root);
    for (const fs::path& folder : {s.root / "afile", s.root / "afile/game", s.root / "new" / std::string(300, 'x')}) {
        // The arguments are complete and would start a new game, so the folder alone is the reason
        // for the refusal.
        const auto refused = season({"--new", "Kestmoor Farms", "--days", "1", folder.string()}, printed.path());
        EXPECT_EQ(refused.status, 2) << folder;
        EXPECT_TRUE(oneline(refused.err)) << refused.err;
        EXPECT_EQ(refused.err.rfind("trevalon-season: cannot play in \"" + folder.string() + "\": ", 0), 0u) << refused.err;
        EXPECT_EQ(refused.out, "");
    }
    EXPECT_EQ(foldertree(s.root), before);

    // A folder the game cannot read (a folder where its state file should be) is a failure of
    // the game itself.
    fs::create_directories(s.root / "game" / trevalon::files::state);
    const auto broken = season({"--days", "1", (s.root / "game").string()}, printed.path());
    // Status 1 keeps a game that fails on its data apart from status 2, which stands for a command
    // line or folder that cannot be used.
    EXPECT_EQ(broken.status, 1);
    EXPECT_TRUE(oneline(broken.err)) << broken.err;
}

}  // namespace
