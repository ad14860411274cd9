#pragma once
// Whether a window fits the screen it is shown on: every visible control wholly inside the
// window, inside the control that holds it, and on the screen; and none squeezed below the
// least size its text needs.
//
//     ui::GameContext ctx{...};
//     ctx.screen = trevalon::testing::smallscreen();
//     ui::frmSomething w(ctx);
//     w.load();
//     EXPECT_EQ(trevalon::testing::unfitcontrols(w, ctx.screen), std::vector<std::string>{});
//
// The window tests run on two offscreen screens (tests/ui/main.cpp): 1280 x 720, the smallest
// the game supports, and 1920 x 1080.
#include "ui/theme.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <string>
#include <vector>

namespace trevalon::testing {

inline QScreen* screensized(int width, int height) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().size() == QSize(width, height)) return s;
    return nullptr;
}
inline QScreen* smallscreen() { return screensized(1280, 720); }
inline QScreen* largescreen() { return screensized(1920, 1080); }
inline std::vector<QScreen*> fitscreens() { return {smallscreen(), largescreen()}; }

namespace fitdetail {

inline std::string describe(const QWidget* w) {
    std::string name = w->objectName().toStdString();
    if (name.empty()) name = std::string("(") + w->metaObject()->className() + ")";
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty()) return p->objectName().toStdString() + "/" + name;
    return name;
}

inline std::string rect(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Whether the widget lives inside a scroll area's own machinery (its viewport, its bars):
// such content may run past what is shown, since it scrolls.
inline bool scrolled(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

}  // namespace fitdetail

// Shows `window` as a window manager shows the game's maximized windows on `screen`: its
// frame and a title bar inside the screen's available area, the rest for the window. Names
// every visible control that does not fit; empty when the window fits.
inline std::vector<std::string> unfitcontrols(QWidget& window, QScreen* screen) {
    std::vector<std::string> out;
    if (!screen) return {"no such screen"};
    window.setScreen(screen);
    window.setGeometry(screen->availableGeometry());
    window.show();
    const QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    window.setGeometry(screen->availableGeometry().marginsRemoved(frame).adjusted(0, ui::windowframe, 0, 0));
    if (window.layout()) window.layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();

    const QRect screenrect = screen->geometry();
    if (!screenrect.contains(window.frameGeometry()))
        out.push_back("window " + fitdetail::rect(window.frameGeometry()) + " off the screen " + fitdetail::rect(screenrect));
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || fitdetail::scrolled(w, &window)) continue;
        const QRect inwindow(w->mapTo(&window, QPoint(0, 0)), w->size());
        const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
        const std::string name = fitdetail::describe(w);
        if (!window.rect().contains(inwindow))
            out.push_back(name + " " + fitdetail::rect(inwindow) + " outside the window " + fitdetail::rect(window.rect()));
        else if (!screenrect.contains(global))
            out.push_back(name + " " + fitdetail::rect(global) + " off the screen");
        else if (QWidget* parent = w->parentWidget(); parent && !parent->rect().contains(w->geometry()))
            out.push_back(name + " " + fitdetail::rect(w->geometry()) + " cut by " + fitdetail::describe(parent));
        const QSize least = w->minimumSizeHint();
        const QSizePolicy policy = w->sizePolicy();
        const bool squeezedacross = least.isValid() && policy.horizontalPolicy() != QSizePolicy::Ignored &&
                                    w->width() < std::min(least.width(), w->maximumWidth());
        const bool squeezeddown = least.isValid() && policy.verticalPolicy() != QSizePolicy::Ignored &&
                                  w->height() < std::min(least.height(), w->maximumHeight());
        if (squeezedacross || squeezeddown)
            out.push_back(name + " " + fitdetail::rect(inwindow) + " squeezed below " + std::to_string(least.width()) + "x" +
                          std::to_string(least.height()));
    }
    return out;
}

}  // namespace trevalon::testing
