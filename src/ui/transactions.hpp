#pragma once
// The active horse list: every record of horse.dat, forty rows a page, in fourteen orders.
// "Exit Search" brings the hub back. The list sorts its own copy and writes nothing.
#include "ui/horselistwindow.hpp"

#include <QAction>
#include <QMenu>

namespace trevalon::ui {

class transactions : public HorseListWindow {
    Q_OBJECT
public:
    explicit transactions(GameContext& ctx, QWidget* parent = nullptr);

    QListWidget *lstName, *lstAge, *lstOwner, *lstRaces, *lstWins, *lstPlace, *lstShow, *lstPrize;
    QListWidget *lstcareerraces, *lstcareerwins, *lstcareerplaces, *lstcareershow, *lstcareerprize, *List1;
    QPushButton *cmdName, *cmdAge, *cmdOwner, *cmdRaces, *cmdWins, *cmdPlace, *cmdShow, *cmdPrize;
    QPushButton *Command1, *Command4, *Command5, *Command6, *Command7, *Command8;
    QLabel* Label1;  // "Current Year"
    QLabel* Label2;  // "Career"
    QMenu* mnuMain;
    QAction* Exitsearch;

    void Exitsearch_Click();
};

}  // namespace trevalon::ui
