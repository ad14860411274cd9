#pragma once
// "Auction Day !": the yearly auction of day 1. "Start Auction" puts up the lots, "Advance
// Round" runs the rounds, "End Auction" sells them and returns to the hub. Once started, the
// auction can only be left through "End Auction".
#include "stable/auction.hpp"
#include "ui/navigator.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <array>

namespace trevalon::ui {

class frmAuction : public QMainWindow {
    Q_OBJECT
public:
    explicit frmAuction(GameContext& ctx, QWidget* parent = nullptr);
    void load();
    const Auction& auction() const { return auction_; }
    // The window's fixed size on a screen with this much room.
    static QSize sizefor(const QSize& room);

    QMenu* Start;
    QAction* Startauction;
    QAction* mnuAdvance;
    QAction* Endauction;
    QAction* exitauction;

    QLabel* Label6;
    QListWidget* List1;
    QListWidget* List2;
    QListWidget* List3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label11;
    QLabel* Label13;
    QLabel* Label15;
    QLabel* Label17;
    QLabel* Label19;
    QLabel* Label21;
    QLabel* Label23;
    QLabel* Label25;
    QLabel* Label27;
    QLabel* Label30;
    QPushButton* Command1;
    QPushButton* Command2;

    void Startauction_Click();
    void mnuAdvance_Click();
    void Endauction_Click();
    void exitauction_Click();
    void Command1_Click();
    void Command2_Click();
    void List1_Click(int row);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildcontrols();
    void bindlists();
    void bindtitle();
    void resetcomments();
    void showlot(int row);

    GameContext& ctx_;
    Auction auction_;
};

}  // namespace trevalon::ui
