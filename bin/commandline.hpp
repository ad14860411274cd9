#pragma once
// What the game's programs do with their command line before they play: find the game folder,
// make it when it is missing, and refuse, in one line and having written nothing, a folder
// that cannot be made or written. No windows here, so the tests can drive it directly.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trevalon {

// The version both programs print for --version.
extern const char* const programversion;

// The folder the game plays in when it is given none: ${XDG_DATA_HOME:-~/.local/share}/trevalon.
// An empty or relative XDG_DATA_HOME is no data folder and is passed over, so the folder never
// depends on where the game is started from. Empty when neither gives an absolute folder.
std::filesystem::path defaultgamefolder(const char* xdgdatahome, const char* home);

// Makes `folder` (and any missing folders above it) when it is missing and checks that the game
// may read and write in it. Returns why it cannot be played in, in a few words, or nothing when
// it is ready. A refusal leaves every folder as it was: nothing is made unless the whole path
// can be.
std::optional<std::string> makegamefolder(const std::filesystem::path& folder);

// The game program's answer to its command line, `trevalon [--help | --version] [FOLDER]`:
// either the folder to play in, made and writable, or the text to print and the exit status.
struct GameCommand {
    std::optional<std::filesystem::path> folder;
    int status = 0;   // when there is no folder: 0 after --help or --version, 2 for a refusal
    std::string out;  // for standard output (--help, --version)
    std::string err;  // for standard error: one line saying what is wrong
};
GameCommand readgamecommand(const std::vector<std::string>& args, const char* xdgdatahome, const char* home);

}  // namespace trevalon
