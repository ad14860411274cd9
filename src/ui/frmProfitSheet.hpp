#pragma once
// The profit sheet: the season's income and expenses of the player's stable. It opens over the
// hidden stable window and shows it again when it closes, by "Exit" or by its close box.
#include "stable/profitsheet.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <array>

namespace trevalon::ui {

class frmProfitSheet : public QMainWindow {
    Q_OBJECT
public:
    // `stablewindow` is the hidden stable window shown again at the close.
    frmProfitSheet(GameContext& ctx, QWidget* stablewindow);

    void load();

    QLabel* lblstable;
    QLabel* Label19;
    QLabel* Label11;
    QLabel* Label6;
    std::array<ClickLabel*, 5> incomecaptions{};   // label1, Label2 .. Label5
    std::array<QLabel*, 5> incomevalues{};         // lblwinnings .. lblstud
    std::array<ClickLabel*, 10> expensecaptions{}; // Label8 .. Label21
    std::array<QLabel*, 10> expensevalues{};       // lblfees .. lbltrans
    ClickLabel* label7;
    QLabel* lbltotal;
    ClickLabel* Label17;
    QLabel* lbltotals;
    ClickLabel* Label18;
    QLabel* lblprofit;
    QPushButton* cmdReturn;

    // A click on a line caption: its help, none for the totals and the profit.
    void caption_Click(const std::string& text);
    void cmdReturn_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GameContext& ctx_;
    QPointer<QWidget> stablewindow_;
};

}  // namespace trevalon::ui
