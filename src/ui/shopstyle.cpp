#include "ui/shopstyle.hpp"

namespace trevalon::ui {

namespace {

const char* shopstyle =
    "QLabel { color: #f4efe2; }"
    "QLabel[role=\"heading\"] { color: #ffe1a0; font-weight: bold; font-size: 15px; }"
    "QLabel[role=\"caption\"] { color: #fff3c4; font-weight: bold; font-size: 18px; }"
    "QLabel[role=\"price\"] { color: #ffde59; font-weight: bold; }"
    "QLabel[role=\"box\"] { color: #fff6dc; background: rgba(14, 18, 30, 205); border: 1px solid #7a6a3a;"
    " padding: 2px 6px; font-weight: bold; min-width: 60px; }"
    "QFrame#panel { background: rgba(16, 20, 14, 190); border: 1px solid #6d5d3a; border-radius: 6px; }";

}  // namespace

void shopwindowframe(QMainWindow* window, const char* name, const char* caption) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

PictureBackground* shopbackground(QMainWindow* window) {
    auto* back = new PictureBackground(":/pictures/stable_background.png");
    back->setStyleSheet(shopstyle);
    window->setCentralWidget(back);
    return back;
}

QLabel* shoplabel(const char* name, const std::string& text, const char* style) {
    auto* l = new QLabel(shown(text));
    l->setObjectName(name);
    l->setProperty("role", style);
    if (std::string(style) == "text") l->setWordWrap(true);
    return l;
}

ClickLabel* shopbutton(const char* name, const std::string& text) {
    auto* l = new ClickLabel(shown(text));
    l->setObjectName(name);
    l->setCursor(Qt::PointingHandCursor);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("QLabel { color: #ffd27a; background: rgba(20, 30, 22, 210); padding: 4px 12px;"
                     " border: 1px solid #8a7a4a; border-radius: 4px; font-weight: bold; }");
    return l;
}

QLabel* goodsbox(const char* name, Goods kind, QSize size) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setPixmap(goodspicture(kind, size));
    l->setFixedSize(size);
    return l;
}

}  // namespace trevalon::ui
