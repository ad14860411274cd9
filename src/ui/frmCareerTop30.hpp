#pragma once
// The career leaders: one board at a time of the top thirty horses, drivers or trainers by a
// career figure. A horse's name opens its card; "Return" brings the hub back.
#include "records/careerleaders.hpp"
#include "ui/listcolumns.hpp"
#include "ui/navigator.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <vector>

namespace trevalon::ui {

class frmCareerTop30 : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCareerTop30(GameContext& ctx, QWidget* parent = nullptr);
    void load();
    const CareerLeaders& leaders() const { return leaders_; }

    QListWidget* List2;     // the ranks
    QListWidget* lstTop30;  // the names
    QListWidget* List1;     // the figures
    QLabel* lblCategory;
    QPushButton *cmdHorseWins, *cmdHorseRun, *cmdHorsePrize, *cmdJockeyWins, *cmdJockeyRaces, *cmdJockeyPrize,
        *cmdTrainerWins, *cmdTrainerPrize;
    std::vector<QPushButton*> buttons;  // in the order of leaderboards()
    QAction* Return;

    // A board button (index into leaderboards()), a click on line `line` of lstTop30, "Return".
    void board_Click(int board);
    void lstTop30_Click(int line);
    void Return_Click();

    CardOpener opencard;

private:
    void bind();

    GameContext& ctx_;
    CareerLeaders leaders_;
};

}  // namespace trevalon::ui
