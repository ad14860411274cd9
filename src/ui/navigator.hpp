#pragma once
// How one window hands over to the next: the new window is built, loaded and shown, and
// only then is the current one closed (Qt ends the program when the last window closes).
#include "data/dialogs.hpp"
#include "data/errors.hpp"
#include "data/random.hpp"
#include "raceday/race.hpp"

#include <QRect>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <utility>

namespace trevalon::ui {

// What every window of one running game shares: the game folder, the boxes and the generator.
struct GameContext {
    std::filesystem::path folder;
    Dialogs& dialogs;
    Rng& rng;
    // Set once an unrecoverable error has been reported; the program is ending.
    bool ended = false;
    // Whether windows open maximized (the game) or at their plain size (tests).
    bool maximized = true;
    // How the windows that seed the generator from the clock seed it; tests fix the seed.
    RaceSeeder seeder = clockseeder;
    // The screen the windows are laid out for and shown on; none: the primary screen.
    QScreen* screen = nullptr;
};

// The screen the game's windows are shown on, and the room it leaves them.
QScreen* gamescreen(const GameContext& ctx);
QRect screenarea(const GameContext& ctx);

// Shows a window the game's way (maximized unless the context says otherwise).
void showwindow(GameContext& ctx, QWidget* window);

// Shows a window that opens over another (a horse card, a chart, the record book): a
// top-level window of its own that stands until it is closed, whatever becomes of the window
// that opened it. It comes up on top of its opener and takes the focus; one that keeps its
// own size (`ownsize`, or every window when the context does not maximize) stands in the
// middle of the opener.
void showover(GameContext& ctx, QWidget* window, const QWidget* opener, bool ownsize = false);

// Builds window W on the context (and on `args`, what W takes after it) and runs its load.
// A load that ended the game closes the window again: nullptr.
template <class W, class... Args>
W* loadwindow(GameContext& ctx, Args&&... args) {
    auto* w = new W(ctx, std::forward<Args>(args)...);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->load();
    if (ctx.ended) {
        w->close();
        return nullptr;
    }
    return w;
}

// Builds window W on the context (and `args`), runs its load, shows it and closes `current`.
template <class W, class... Args>
W* openwindow(GameContext& ctx, QWidget* current, Args&&... args) {
    W* w = loadwindow<W>(ctx, std::forward<Args>(args)...);
    if (!w) return nullptr;
    showwindow(ctx, w);
    if (current) current->close();
    return w;
}

// The end of the program after a bad or missing file: a box naming the file and the
// reason, then every window closes.
void unrecoverable(GameContext& ctx, const FileError& error);

// Runs an action of a window; a FileError from it ends the program cleanly.
void guarded(GameContext& ctx, const std::function<void()>& action);

}  // namespace trevalon::ui
