// The game: `trevalon [FOLDER]`. It plays in its game folder whatever folder it is started
// from, and moves into it before anything reads a file, so the game's own folder is the
// working directory from the first window on.
#include "bin/commandline.hpp"
#include "ui/app.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    const trevalon::GameCommand command =
        trevalon::readgamecommand({argv + 1, argv + argc}, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::fputs(command.out.c_str(), stdout);
    std::fputs(command.err.c_str(), stderr);
    if (!command.folder) return command.status;
    if (::chdir(command.folder->c_str()) != 0) {
        std::fprintf(stderr, "trevalon: cannot play in \"%s\": %s\n", command.folder->c_str(), std::strerror(errno));
        return 2;
    }
    // The windows get the program's name alone: the folder is the game's, not Qt's.
    int windowargc = 1;
    return trevalon::ui::rungame(windowargc, argv);
}
