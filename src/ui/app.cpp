#include "ui/app.hpp"

#include "data/commit.hpp"
#include "data/namelists.hpp"
#include "ui/Kestmoor.hpp"
#include "ui/pictures.hpp"
#include "ui/qtdialogs.hpp"

#include <QApplication>
#include <filesystem>

namespace trevalon::ui {

int rungame(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trevalon Harness Racing");
    loadpictures();
    QtDialogs dialogs;
    Rng rng;
    rng.seedfromclock();
    GameContext ctx{std::filesystem::current_path(), dialogs, rng};
    try {
        // Whatever a crash or a full disk cut off is completed before any window reads.
        recoverfolder(ctx.folder);
        ensurenamelists(ctx.folder);
    } catch (const FileError& e) {
        unrecoverable(ctx, e);
        return 1;
    }
    int status = 1;
    if (openwindow<Kestmoor>(ctx, nullptr)) status = app.exec();
    // At rest the folder holds the game's own files alone, so what the player copies or edits
    // before the next start is what that start reads.
    try {
        checkpointfolder(ctx.folder);
    } catch (const FileError& e) {
        unrecoverable(ctx, e);
        return 1;
    }
    return status;
}

}  // namespace trevalon::ui
