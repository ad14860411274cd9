/*
 * Shows a retired horse in its own window and registers the newest such window, so that current
 * can find it for the same game.
 */
#include "ui/frmviewretired.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// QPointer becomes null when the window is destroyed, so deletion without a close event leaves no
// dangling pointer.
QPointer<frmviewretired> openview;

}  // namespace

frmviewretired::frmviewretired(GameContext& ctx) : QWidget(nullptr, Qt::Window), RetiredControls(ctx) {
    setObjectName("frmviewretired");
    setWindowTitle("Form1");
    QWidget* back = overcardback(this);
    auto* page = retiredpage(back);
    auto* title = new QHBoxLayout;
    Label1 = namedlabel("Label1");
    title->addWidget(Label1);
    Label4 = namedlabel("Label4");
    Label4->setText("Horse Has Died");
    Label4->setStyleSheet(Theme().text(colours::warning, 16, true));
    title->addSpacing(24);
    title->addWidget(Label4);
    title->addStretch(1);
    page->addLayout(title);
    page->addLayout(buildfiguresrow());
    page->addWidget(panel(buildawards()), 1);
    openview = this;
}

void frmviewretired::showown() { Label4->setVisible(card_.Label4); }

frmviewretired* frmviewretired::current(const GameContext& ctx) {
    // Contexts are compared by address, so a view of another game is not returned.
    if (openview && &openview->ctx_ == &ctx) return openview;
    return nullptr;
}

void frmviewretired::closeEvent(QCloseEvent* event) {
    // Closing an older view must not unregister a newer one.
    if (openview == this) openview = nullptr;
    QWidget::closeEvent(event);
}

}  // namespace trevalon::ui
