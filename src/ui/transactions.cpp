/*
 * Builds the active-horse window on HorseListWindow, which takes the list kind and heading spans
 * and supplies the columns, buttons and headings. The constructor adds a menu, then points its own
 * named members at those inherited widgets, so both names reach the same object.
 */
#include "ui/transactions.hpp"

#include "ui/Kestmoor.hpp"
#include "ui/openers.hpp"

#include <QMenuBar>

namespace trevalon::ui {

transactions::transactions(GameContext& ctx, QWidget* parent)
    : HorseListWindow(ctx, HorseListKind::active, {{"Label1", "Current Year", 3, 7}, {"Label2", "Career", 8, 12}}, parent) {
    setObjectName("transactions");
    setWindowTitle("Horse Racing");
    mnuMain = menuBar()->addMenu("Main");
    mnuMain->setObjectName("mnuMain");
    Exitsearch = mnuMain->addAction("Exit Search");
    Exitsearch->setObjectName("Exitsearch");
    connect(Exitsearch, &QAction::triggered, this, &transactions::Exitsearch_Click);

    // Order matters: entry i receives columns[i], so lstRaces is column 3 and lstPrize column 7,
    // the span given to Label1. The loop runs to columns.size(), so this array must have at least
    // that many entries.
    QListWidget** lists[] = {&lstName,        &lstAge,        &lstOwner,        &lstRaces,      &lstWins,
                             &lstPlace,       &lstShow,       &lstPrize,        &lstcareerraces, &lstcareerwins,
                             &lstcareerplaces, &lstcareershow, &lstcareerprize, &List1};
    for (std::size_t i = 0; i < columns.size(); ++i) *lists[i] = columns[i];
    QPushButton** cmds[] = {&cmdName, &cmdAge,   &cmdOwner, &cmdRaces, &cmdWins,  &cmdPlace, &cmdShow,
                            &cmdPrize, &Command1, &Command4, &Command5, &Command6, &Command7, &Command8};
    for (std::size_t i = 0; i < buttons.size(); ++i) *cmds[i] = buttons[i];
    Label1 = heading("Label1");
    Label2 = heading("Label2");
    opencard = [this](const HorseHandOver& h) { openhorsecard(ctx_, this, h.name20, h.record); };
}

void transactions::Exitsearch_Click() { openwindow<Kestmoor>(ctx_, this); }

}  // namespace trevalon::ui
