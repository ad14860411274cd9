/*
 * Sets up the shared horse list window for retired horses: it points this class's named list and
 * button members at the widgets the base made, and gives opencard a callback that opens a retired
 * horse's view by name and record.
 */
#include "ui/frmRetiredHorses.hpp"

#include "ui/Kestmoor.hpp"
#include "ui/openers.hpp"

#include <QMenuBar>

namespace trevalon::ui {

frmRetiredHorses::frmRetiredHorses(GameContext& ctx, QWidget* parent)
    : HorseListWindow(ctx, HorseListKind::retired, {{"Label1", "Career", 3, 7}}, parent) {
    setObjectName("frmRetiredHorses");
    setWindowTitle("Search Retired Horses");
    // A fixed border: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    mnuMain = menuBar()->addMenu("Main");
    mnuMain->setObjectName("mnuMain");
    mnuReturn = mnuMain->addAction("Return");
    mnuReturn->setObjectName("mnuReturn");
    connect(mnuReturn, &QAction::triggered, this, &frmRetiredHorses::mnuReturn_Click);

    // The copy goes by index, so this order must follow the base's columns: columns[3] becomes
    // lstRaces. There are nine slots, so the base may have nine columns at most.
    QListWidget** lists[] = {&lstName, &lstAge, &lstOwner, &lstRaces, &lstWins, &lstPlace, &lstShow, &lstPrize, &lstalive};
    for (std::size_t i = 0; i < columns.size(); ++i) *lists[i] = columns[i];
    QPushButton** cmds[] = {&cmdName, &cmdAge, &cmdOwner, &cmdRaces, &cmdWins, &cmdPlace, &cmdShow, &cmdPrize};
    for (std::size_t i = 0; i < buttons.size(); ++i) *cmds[i] = buttons[i];
    Label1 = heading("Label1");
    opencard = [this](const HorseHandOver& h) { openretiredview(ctx_, this, h.name20, h.record); };
}

void frmRetiredHorses::mnuReturn_Click() { openwindow<Kestmoor>(ctx_, this); }

}  // namespace trevalon::ui
