#pragma once
// The close of the year on day 199: its load does the whole close and shows the season's
// money lists and the stable ranking; "Return" brings the hub back on day 1.
#include "season/yearend.hpp"
#include "ui/navigator.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>

namespace trevalon::ui {

class frmEndofYear : public QMainWindow {
    Q_OBJECT
public:
    explicit frmEndofYear(GameContext& ctx, QWidget* parent = nullptr);
    void load();
    const YearEndView& view() const { return view_; }

    QMenu* mnuMain;
    QAction* mnuReturn;
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label14;
    QLabel* Label13;
    QLabel* Label12;
    QListWidget* lst2yearolds;
    QListWidget* lst3yearolds;
    QListWidget* lst4yearolds;
    QListWidget* List3;
    QListWidget* List2;
    QListWidget* List1;
    QLabel* Label4;
    QListWidget* lsttrainers;
    QLabel* Label5;
    QListWidget* lstjockeys;
    QLabel* Label6;
    QListWidget* lststables;
    QLabel* Label7;
    QListWidget* lstRank;
    QLabel* Label9;
    QLabel* lbltopstable;

    void mnuReturn_Click();

private:
    GameContext& ctx_;
    YearEndView view_;
};

}  // namespace trevalon::ui
