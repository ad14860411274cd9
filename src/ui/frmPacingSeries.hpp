#pragma once
// The series standings of the running season, one gait at a time: the top twenty
// two-year-olds, twenty three-year-olds and fifty of four and older by points, and the
// player's own horses of that gait. It opens on the pacers; Label13 switches the gait.
#include "records/seriesstandings.hpp"
#include "ui/listcolumns.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>

namespace trevalon::ui {

class frmPacingSeries : public QMainWindow {
    Q_OBJECT
public:
    explicit frmPacingSeries(GameContext& ctx, QWidget* parent = nullptr);
    void load();
    const SeriesStandings& standings() const { return standings_; }

    QListWidget *lst2yearolds, *List4, *lst3yearolds, *List6, *lst4yearolds, *List5, *List7;
    QLabel *Label8, *Label10, *Label9;  // the age headings
    QLabel *Label2, *Label3, *Label4;   // the series titles
    QLabel *Label5, *Label6, *Label7;   // "Pts"
    QLabel* Label12;                    // "Stable Horses/Points"
    QLabel* Label1;                     // the player's places
    ClickLabel* Label13;                // the switch between pacers and trotters
    QMenu* mnuMain;
    QAction* Returntomain;
    QAction* mnuInfo;

    void Label13_Click();
    // A click on line `line` of table 2 (lst2yearolds), 3 (lst3yearolds) or 4 (lst4yearolds).
    void table_Click(int table, int line);
    void mnuInfo_Click();
    void Returntomain_Click();

    CardOpener opencard;

private:
    void bind();

    GameContext& ctx_;
    SeriesStandings standings_;
};

}  // namespace trevalon::ui
