#pragma once
// The hub: the start-up window of the game and the centre of its navigation.
#include "season/hub.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <array>

namespace trevalon::ui {

class Kestmoor : public QMainWindow {
    Q_OBJECT
public:
    explicit Kestmoor(GameContext& ctx, QWidget* parent = nullptr);

    // The start-up: reads the game afresh and sets every control.
    void load();

    const Hub& hub() const { return hub_; }

    // Menus and their items.
    QMenu* Trevalon;
    QAction* Newgame;
    QAction* Auction;
    QAction* Endyear;
    QAction* Quit;
    QMenu* Raceway;
    QAction* goRaces;
    QMenu* Horseinfo;
    QAction* pacingleaders;
    QAction* hrsTransactions;
    QAction* rtdHorses;
    QAction* mnuLeaders;
    QMenu* StableInfo;
    QAction* View;
    QAction* Yourstable;
    QMenu* mnuHistory;
    QAction* mnuRecords;

    QLabel* info;
    std::array<QLabel*, 12> Race{};
    std::array<QListWidget*, 12> List1{};
    QLabel* whatday;
    ClickLabel* Label2;
    ClickLabel* Label3;
    ClickLabel* Label8;
    ClickLabel* Label9;
    ClickLabel* Label5;
    ClickLabel* Label6;
    QLabel* lblAuction;
    QLabel* lblLoading;
    QLabel* Label7;
    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label4;
    QTimer* Timer1;

    // What each control does when used; the tests call these as a click would.
    void Label2_Click();
    void Label3_Click();
    void Label8_Click();
    void Label9_Click();
    void Label5_Click();
    void Label6_Click();
    void Timer1_Timer();
    void List1_Click(int index, int row);
    void goRaces_Click();
    void Newgame_Click();
    void Auction_Click();
    void Endyear_Click();
    void Quit_Click();
    void Yourstable_Click();
    void pacingleaders_Click();
    void hrsTransactions_Click();
    void rtdHorses_Click();
    void mnuLeaders_Click();
    void View_Click();
    void mnuRecords_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bind();
    void bindday();
    void buildmenus();
    void buildcontrols();
    void setmenu(QAction* action, HubMenu item);

    GameContext& ctx_;
    Hub hub_;
};

}  // namespace trevalon::ui
