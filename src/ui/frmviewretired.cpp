#include "ui/frmviewretired.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

QPointer<frmviewretired> openview;

}  // namespace

void showretired(FigureControls& controls, const RetiredCard& card) { controls.showfigures(card.labels); }

frmviewretired::frmviewretired(GameContext& ctx) : QWidget(nullptr, Qt::Window), ctx_(ctx) {
    setObjectName("frmviewretired");
    setWindowTitle("Form1");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* back = new PictureBackground(":/pictures/lists_background.png");
    back->setStyleSheet(cardstyle());
    outer->addWidget(back);
    auto* page = new QVBoxLayout(back);
    page->setContentsMargins(18, 12, 18, 12);
    page->setSpacing(8);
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
    auto* row = new QHBoxLayout;
    row->addWidget(panel(buildagetype()), 1);
    row->addWidget(panel(buildstats()), 3);
    page->addLayout(row);
    page->addWidget(panel(buildawards()), 1);
    openview = this;
}

void frmviewretired::handover(int record) {
    handed_ = record;
    load();
}

void frmviewretired::load() {
    bool loaded = false;
    guarded(ctx_, [&] {
        card_ = loadretiredcard(ctx_.folder, handed_);
        loaded = true;
    });
    if (!loaded) return;
    showretired(*this, card_);
    Label4->setVisible(card_.Label4);
}

frmviewretired* frmviewretired::current(const GameContext& ctx) {
    if (openview && &openview->ctx_ == &ctx) return openview;
    return nullptr;
}

void frmviewretired::closeEvent(QCloseEvent* event) {
    if (openview == this) openview = nullptr;
    QWidget::closeEvent(event);
}

}  // namespace trevalon::ui
