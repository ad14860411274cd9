/*
 * Shows the card of a retired horse, with a tick box for whether it stands on the property.
 * RetiredControls supplies the card and the shared figures and awards, and showown adds this
 * window's own tick. "Return" hands the card and the tick to returnretiredcard, then opens the
 * stable window.
 */
#include "ui/frmRetiredHorseChanges.hpp"

#include "stable/horsesettings.hpp"
#include "ui/openers.hpp"

#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

frmRetiredHorseChanges::frmRetiredHorseChanges(GameContext& ctx, QWidget* parent)
    : QMainWindow(parent), RetiredControls(ctx) {
    setObjectName("frmRetiredHorseChanges");
    setWindowTitle("Change Retired Horses");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Main = menuBar()->addMenu("Main");
    Main->setObjectName("Main");
    mnuReturn = Main->addAction("Return");
    mnuReturn->setObjectName("mnuReturn");
    connect(mnuReturn, &QAction::triggered, this, &frmRetiredHorseChanges::mnuReturn_Click);

    QWidget* back = ownercardback(this);
    auto* page = retiredpage(back);
    Label1 = namedlabel("Label1");
    page->addWidget(Label1);
    page->addLayout(buildfiguresrow());
    chkstable = new QCheckBox("Stable Horse On Property");
    chkstable->setObjectName("chkstable");
    page->addWidget(panel(chkstable));
    page->addWidget(panel(buildawards()), 1);
}

void frmRetiredHorseChanges::showown() { chkstable->setChecked(card_.chkstable); }

void frmRetiredHorseChanges::mnuReturn_Click() {
    // The new tick travels beside card_, whose chkstable is not changed here, so the two can be
    // compared: true there and false here means the box was cleared.
    const bool ticked = chkstable->isChecked();
    guarded(ctx_, [&] { returnretiredcard(ctx_.folder, card_, ticked, ctx_.dialogs); });
    // If settling the card ended the game, there is no stable to return to.
    if (ctx_.ended) return;
    openyourstable(ctx_, this);
}

}  // namespace trevalon::ui
