#pragma once
// The stables view: a click on a stable lists its horses with this year's figures and shows
// its money, driver and trainer; a click on a horse's name opens its card over this window.
#include "records/stablesview.hpp"
#include "ui/navigator.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <vector>

namespace trevalon::ui {

class Viewstables : public QMainWindow {
    Q_OBJECT
public:
    explicit Viewstables(GameContext& ctx, QWidget* parent = nullptr);
    void load();
    const StablesView& view() const { return view_; }

    QMenu* Go;
    QAction* Yourstable;
    QAction* Mainmenu;

    QLabel* Label2;  // "Stables"
    QListWidget* List1;
    QLabel* Label1;  // "Horses Owned"
    QListWidget* List2;
    QLabel* Label11;  // "Age"
    QListWidget* List8;
    QLabel* Label3;  // "Races"
    QListWidget* List3;
    QLabel* Label4;  // "1st"
    QListWidget* List4;
    QLabel* Label5;  // "2nd"
    QListWidget* List5;
    QLabel* Label6;  // "3rd"
    QListWidget* List6;
    QLabel* Label7;  // "Prize"
    QListWidget* List7;
    QLabel* Label15;  // "Current Year"
    QLabel* Label9;   // "Money"
    QLabel* Label8;
    QLabel* Label12;  // "Stables Driver"
    QLabel* Label10;
    QLabel* Label13;  // "Stables Trainer"
    QLabel* Label14;

    // The horse columns, left to right (List2 first), which scroll and pick together.
    std::vector<QListWidget*> horselists() const;

    void List1_Click(int line);
    void List2_Click(int line);
    void Yourstable_Click();
    void Mainmenu_Click();

private:
    void build();
    void bindstable();

    GameContext& ctx_;
    StablesView view_;
};

}  // namespace trevalon::ui
