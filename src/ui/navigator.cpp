#include "ui/navigator.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace trevalon::ui {

QScreen* gamescreen(const GameContext& ctx) {
    return ctx.screen ? ctx.screen : QGuiApplication::primaryScreen();
}

QRect screenarea(const GameContext& ctx) {
    QScreen* screen = gamescreen(ctx);
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
}

void showwindow(GameContext& ctx, QWidget* window) {
    if (QScreen* screen = gamescreen(ctx)) window->setScreen(screen);
    if (ctx.maximized) {
        // Without a window manager a maximized window keeps its own size: it is given the
        // screen first.
        window->setGeometry(screenarea(ctx));
        window->showMaximized();
    } else {
        window->show();
    }
}

void showover(GameContext& ctx, QWidget* window, const QWidget* opener, bool ownsize) {
    // It keeps the game going while it is open, as any other window of the game does.
    window->setAttribute(Qt::WA_QuitOnClose, true);
    if (!window->isVisible()) {
        if (ownsize || !ctx.maximized) {
            if (opener) window->move(opener->frameGeometry().center() - window->rect().center());
            window->show();
        } else {
            showwindow(ctx, window);
        }
    }
    window->raise();
    window->activateWindow();
}

void unrecoverable(GameContext& ctx, const FileError& error) {
    if (ctx.ended) return;
    ctx.ended = true;
    // Nothing may tick under the box: a timer's action would run on a game that is ending.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
    ctx.dialogs.critical("The game cannot go on.\r\n\r\nFile: " + error.file() + "\r\nProblem: " + error.reason());
    QApplication::closeAllWindows();
    QCoreApplication::exit(1);
}

void guarded(GameContext& ctx, const std::function<void()>& action) {
    if (ctx.ended) return;
    try {
        action();
    } catch (const FileError& e) {
        unrecoverable(ctx, e);
    }
}

}  // namespace trevalon::ui
