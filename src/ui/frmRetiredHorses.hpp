#pragma once
// The retired horse list: every record of retired.dat, forty rows a page, in eight orders,
// with whether each horse still lives. "Return" brings the hub back; nothing is written.
#include "ui/horselistwindow.hpp"

#include <QAction>
#include <QMenu>

namespace trevalon::ui {

class frmRetiredHorses : public HorseListWindow {
    Q_OBJECT
public:
    explicit frmRetiredHorses(GameContext& ctx, QWidget* parent = nullptr);

    QListWidget *lstName, *lstAge, *lstOwner, *lstRaces, *lstWins, *lstPlace, *lstShow, *lstPrize, *lstalive;
    QPushButton *cmdName, *cmdAge, *cmdOwner, *cmdRaces, *cmdWins, *cmdPlace, *cmdShow, *cmdPrize;
    QLabel* Label1;  // "Career"
    QMenu* mnuMain;
    QAction* mnuReturn;

    void mnuReturn_Click();
};

}  // namespace trevalon::ui
