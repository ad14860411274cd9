#include "ui/shopstyle.hpp"

namespace trevalon::ui {

void shopwindowframe(QMainWindow* window, const char* name, const char* caption) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

PictureBackground* shopbackground(QMainWindow* window, const Theme& look) {
    auto* back = new PictureBackground(":/pictures/stable_background.png");
    back->setStyleSheet(look.page());
    window->setCentralWidget(back);
    return back;
}

QLabel* shoplabel(const Theme& look, const char* name, const std::string& text, const char* style) {
    const std::string role(style);
    if (role == "box") return valuelabel(look, name);
    if (role == "heading") return headinglabel(look, name, shown(text), 15);
    QLabel* l = namedlabel(name, shown(text));
    if (role == "caption") l->setStyleSheet(look.text(colours::champion, 18, true));
    if (role == "price") l->setStyleSheet(look.text(colours::alert, 0, true));
    if (role == "text") l->setWordWrap(true);
    return l;
}

ClickLabel* shopbutton(const Theme& look, const char* name, const std::string& text) {
    ClickLabel* l = linklabel(look, name, shown(text));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void adddescription(QVBoxLayout* column, QLabel* description) {
    column->addWidget(description, 1, Qt::AlignTop);
    description->ensurePolished();
    column->addSpacing(description->fontMetrics().lineSpacing() / 2);
}

QLabel* goodsbox(const char* name, Goods kind, QSize size) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setPixmap(goodspicture(kind, size));
    l->setFixedSize(size);
    return l;
}

}  // namespace trevalon::ui
