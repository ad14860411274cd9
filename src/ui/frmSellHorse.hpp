#pragma once
// "Sell A Horse": a double click on one of the player's horses looks for a buyer among the
// computer stables; "Accept Offer" sells.
#include "stable/sellhorse.hpp"
#include "ui/figurelabels.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

namespace trevalon::ui {

class frmSellHorse : public QMainWindow, public FigureLabels {
    Q_OBJECT
public:
    explicit frmSellHorse(GameContext& ctx, QWidget* parent = nullptr);
    void load();
    const SellHorse& sale() const { return sale_; }

    // How long "Searching for offers........" shows before the offer.
    static constexpr int searchms = 1200;

    QMenu* Main;
    QAction* Return;
    QListWidget* List1;
    QLabel* Label2;
    QLabel* thename;
    QLabel* lblAge;
    QLabel* lbltype;
    QLabel* lblscheduled;
    QLabel* stableoffer;
    QLabel* offeramount;
    ClickLabel* accept;
    QTimer* Timer1;

    void List1_DblClick(int row);
    void Timer1_Timer();
    void accept_Click();
    void Return_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bind();
    void setwaiting(bool waiting);

    GameContext& ctx_;
    SellHorse sale_;
};

}  // namespace trevalon::ui
