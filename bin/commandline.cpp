/*
 * Turns the command line into a folder ready to play in, or into text and an exit status.
 * readgamecommand reads the arguments, falls back on defaultgamefolder when no folder is given,
 * and passes the choice to makegamefolder. That one first looks up the path without changing
 * anything, then makes what is missing from the top down, and takes its own new folders away again
 * if a later step fails.
 */
#include "bin/commandline.hpp"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace trevalon {

const char* const programversion = TREVALON_VERSION;

namespace fs = std::filesystem;

namespace {

// Built by appending: GCC 12 at -O3 takes `"\"" + s + "\""` for an overlapping copy.
std::string quoted(const fs::path& p) {
    std::string out(1, '"');
    out += p.string();
    out += '"';
    return out;
}

// The game folder itself is "it" in a refusal that names it already; a folder above it by name.
std::string named(const fs::path& p, const fs::path& target) { return p == target ? "it" : quoted(p); }

}  // namespace

fs::path defaultgamefolder(const char* xdgdatahome, const char* home) {
    // The null test comes first because a path cannot be built from a null pointer. With "data"
    // and "/home/player" the first is relative, so the result is
    // "/home/player/.local/share/trevalon".
    if (xdgdatahome && fs::path(xdgdatahome).is_absolute()) return fs::path(xdgdatahome) / "trevalon";
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share" / "trevalon";
    return {};
}

std::optional<std::string> makegamefolder(const fs::path& folder) {
    if (folder.empty()) return std::string("the folder's name is empty");
    std::error_code ec;
    fs::path target = fs::absolute(folder, ec).lexically_normal();
    if (ec) return quoted(folder) + ": " + ec.message();
    // "/games/x/" ends in an empty name and becomes "/games/x". Left as it was, both forms would
    // be listed as missing, and the second mkdir would fail on the folder the first had made. The
    // root has no relative part and stays.
    if (!target.has_filename() && target.has_relative_path()) target = target.parent_path();

    // Up to the nearest folder that stands, so that nothing is made before the whole path is
    // known to be possible.
    std::vector<fs::path> missing;
    fs::path standing = target;
    for (;;) {
        struct stat st {};
        if (::stat(standing.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return named(standing, target) + (S_ISREG(st.st_mode) ? " is a file, not a folder" : " is not a folder");
            break;
        }
        const int err = errno;
        // ENOTDIR means climbing on: something above is not a folder, and the stat that reaches it
        // gives the clearer refusal. The root is its own parent, which ends the climb.
        if ((err != ENOENT && err != ENOTDIR) || standing == standing.parent_path())
            return named(standing, target) + ": " + std::strerror(err);
        // Deepest first: for /a/b/c with only /a standing, the list is /a/b/c, /a/b.
        missing.push_back(standing);
        standing = standing.parent_path();
    }
    if (!missing.empty() && ::access(standing.c_str(), W_OK | X_OK) != 0)
        return named(standing, target) + " may not be written: " + std::strerror(errno);

    std::vector<fs::path> made;
    auto undo = [&] {
        // Innermost first, since rmdir takes only empty folders.
        for (auto it = made.rbegin(); it != made.rend(); ++it) ::rmdir(it->c_str());
    };
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0777) != 0) {
            // Kept before undo, whose rmdir calls may overwrite errno.
            const int err = errno;
            undo();
            return named(*it, target) + " cannot be made: " + std::strerror(err);
        }
        made.push_back(*it);
    }
    // Also covers a folder that stood already, for which the loop above had nothing to do.
    if (::access(target.c_str(), R_OK | W_OK | X_OK) != 0) {
        const int err = errno;
        undo();
        return "it may not be written: " + std::string(std::strerror(err));
    }
    return std::nullopt;
}

GameCommand readgamecommand(const std::vector<std::string>& args, const char* xdgdatahome, const char* home) {
    const fs::path fallback = defaultgamefolder(xdgdatahome, home);
    GameCommand command;
    auto refuse = [&](const std::string& why) {
        command.status = 2;
        command.err = "trevalon: " + why + "\n";
        return command;
    };
    std::optional<fs::path> folder;
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            // From here on a name such as "-x" is taken as a folder.
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            // Answers at once, so later arguments go unread and no folder is made.
            command.out =
                "usage: trevalon [FOLDER]\n"
                "Trevalon Harness Racing: run a harness-racing stable at Kestmoor Raceway, season after season.\n"
                "The game keeps its whole world in FOLDER, made when it is missing. Without a FOLDER it plays in\n"
                "${XDG_DATA_HOME:-~/.local/share}/trevalon, " +
                (fallback.empty() ? std::string("which names no folder here (neither is set)")
                                  : "here " + fallback.string()) +
                ",\nwhatever folder it is started from.\n"
                "\n"
                "  --help     show this and exit\n"
                "  --version  show the game's version and exit\n";
            return command;
        } else if (options && a == "--version") {
            command.out = std::string("trevalon ") + programversion + "\n";
            return command;
        } else if (options && !a.empty() && a[0] == '-') {
            return refuse("unknown option " + a + " (trevalon --help shows how to start the game)");
        } else if (folder) {
            return refuse("one game folder at most (trevalon --help shows how to start the game)");
        } else {
            folder = fs::path(a);
        }
    }
    if (!folder) {
        if (fallback.empty())
            return refuse("neither XDG_DATA_HOME nor HOME names a folder to play in: start it as trevalon FOLDER");
        folder = fallback;
    }
    if (std::optional<std::string> problem = makegamefolder(*folder))
        return refuse("cannot play in " + quoted(*folder) + ": " + *problem);
    // Set only once the folder is ready: main takes an unset folder as the sign to exit with
    // status.
    command.folder = folder;
    return command;
}

}  // namespace trevalon
