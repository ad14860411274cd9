#include "ui/frmRetiredHorseChanges.hpp"

#include "stable/horsesettings.hpp"
#include "ui/frmviewretired.hpp"
#include "ui/openers.hpp"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

frmRetiredHorseChanges::frmRetiredHorseChanges(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmRetiredHorseChanges");
    setWindowTitle("Change Retired Horses");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Main = menuBar()->addMenu("Main");
    Main->setObjectName("Main");
    mnuReturn = Main->addAction("Return");
    mnuReturn->setObjectName("mnuReturn");
    connect(mnuReturn, &QAction::triggered, this, &frmRetiredHorseChanges::mnuReturn_Click);

    auto* back = new PictureBackground(":/pictures/stable_background.png");
    back->setStyleSheet(cardstyle());
    setCentralWidget(back);
    auto* page = new QVBoxLayout(back);
    page->setContentsMargins(18, 12, 18, 12);
    page->setSpacing(8);
    Label1 = namedlabel("Label1");
    page->addWidget(Label1);
    auto* row = new QHBoxLayout;
    row->addWidget(panel(buildagetype()), 1);
    row->addWidget(panel(buildstats()), 3);
    page->addLayout(row);
    chkstable = new QCheckBox("Stable Horse On Property");
    chkstable->setObjectName("chkstable");
    page->addWidget(panel(chkstable));
    page->addWidget(panel(buildawards()), 1);
}

void frmRetiredHorseChanges::handover(int record) {
    handed_ = record;
    load();
}

void frmRetiredHorseChanges::load() {
    bool loaded = false;
    guarded(ctx_, [&] {
        card_ = loadretiredcard(ctx_.folder, handed_);
        loaded = true;
    });
    if (!loaded) return;
    showretired(*this, card_);
    chkstable->setChecked(card_.chkstable);
}

void frmRetiredHorseChanges::mnuReturn_Click() {
    const bool ticked = chkstable->isChecked();
    guarded(ctx_, [&] { returnretiredcard(ctx_.folder, card_, ticked, ctx_.dialogs); });
    if (ctx_.ended) return;
    openyourstable(ctx_, this);
}

}  // namespace trevalon::ui
