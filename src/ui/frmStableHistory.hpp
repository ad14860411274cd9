#pragma once
// The stable history: the player's profit and final ranking over the last ten seasons, a bar a
// season. It takes the stable window's place; "Exit" loads the stable window afresh.
#include "records/stablehistory.hpp"
#include "ui/navigator.hpp"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <array>

namespace trevalon::ui {

class frmStableHistory : public QMainWindow {
    Q_OBJECT
public:
    explicit frmStableHistory(GameContext& ctx, QWidget* parent = nullptr);
    void load();
    const StableHistoryView& view() const { return view_; }

    QAction* mnuExit;
    QLabel* Label1;
    QLabel* Label2;
    std::array<QLabel*, stablehistoryseasons> lblProfit{};
    std::array<QFrame*, stablehistoryseasons> shpProfit{};
    std::array<QLabel*, stablehistoryseasons> lblrank{};
    QFrame* Line1;

    void mnuExit_Click();

private:
    GameContext& ctx_;
    StableHistoryView view_;
};

}  // namespace trevalon::ui
