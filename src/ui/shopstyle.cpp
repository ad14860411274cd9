/*
 * Builds the labels, buttons and picture boxes of the shop windows and carries out a purchase. The
 * constructor sets up the frame, background and caption but does not read the shop, so load() must
 * come before buy(). buy() works on the shop_ that load() filled, and the stable window opens only
 * after a purchase that was made.
 */
#include "ui/shopstyle.hpp"

#include "ui/openers.hpp"

namespace trevalon::ui {

// "box" ignores `text` and starts from the name alone; a style that matches no case gives a plain
// label.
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
    // The style sheet's font reaches the label only when it is polished; without this the half
    // line would be measured in the default font.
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

ShopWindow::ShopWindow(GameContext& ctx, const char* name, const char* caption, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), look_(smallestroom, screenarea(ctx_)) {
    setObjectName(name);
    setWindowTitle(caption);
    // The shops are maximised with a fixed border and no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The background carries the panel and label styles.
    auto* back = new PictureBackground(":/pictures/stable_background.png");
    back->setStyleSheet(look_.page());
    setCentralWidget(back);
    page_ = new QVBoxLayout(back);
    page_->setContentsMargins(18, 12, 18, 12);
    page_->addWidget(shoplabel(look_, "title", caption, "caption"), 0, Qt::AlignHCenter);
}

void ShopWindow::load() {
    guarded(ctx_, [this] { shop_ = loadshop(ctx_.folder); });
}

template <class Kind>
void ShopWindow::buy(Kind kind) {
    // Stays false if the work below is cut short, so the shop window then stays open.
    bool made = false;
    guarded(ctx_, [&] {
        const Purchase p = shopbuy(shop_, kind);
        ctx_.dialogs.message(p.message);
        made = p.made;
    });
    if (made && !ctx_.ended) openyourstable(ctx_, this);
}

// The body of buy() is in this file, so each kind used elsewhere must be instantiated here.
template void ShopWindow::buy(Building);
template void ShopWindow::buy(Equipment);

}  // namespace trevalon::ui
