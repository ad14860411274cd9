/*
 * Declares the breeding window, whose widgets and click handlers are public, while the Breeding
 * they act on can only be read from outside. The constructor makes the widgets but no data, so
 * load has to follow it before the lists have anything to show.
 */
#pragma once
// "Breed Horses": two retired horses, one of them at least the player's, make a named foal.
#include "stable/breeding.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace trevalon::ui {

class frmBreed : public QMainWindow {
    Q_OBJECT
public:
    explicit frmBreed(GameContext& ctx, QWidget* parent = nullptr);
    void load();
    const Breeding& breeding() const { return breeding_; }

    QMenu* mnuMain;
    QAction* mnuReturn;

    QListWidget* lststableretired;
    QLabel* Label4;
    QLabel* lblfather;
    QLabel* Label5;
    QLabel* lblmother;
    QLabel* Label3;
    QLineEdit* txtBabyname;
    QLabel* Label7;
    QLabel* lblfee;
    QRadioButton* Option1;
    QRadioButton* Option2;
    ClickLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;

    QPushButton* cmdName;
    QPushButton* cmdAge;
    QPushButton* cmdOwner;
    QPushButton* cmdRaces;
    QPushButton* cmdWins;
    QPushButton* cmdPlace;
    QPushButton* cmdShow;
    QPushButton* cmdPrize;
    QPushButton* Command4;
    QListWidget* lstName;
    QListWidget* lstAge;
    QListWidget* lstOwner;
    QListWidget* lstRaces;
    QListWidget* lstWins;
    QListWidget* lstPlace;
    QListWidget* lstShow;
    QListWidget* lstPrize;
    QListWidget* lstalive;
    QListWidget* lstsex;
    QListWidget* lstcastrated;

    void sort_Click(BreedOrder order);
    void Command2_Click();
    void lststableretired_Click(int row);
    void lstName_Click(int row);
    void lstName_DblClick(int row);
    void Label2_Click();
    void Command1_Click();
    void mnuReturn_Click();

private:
    void fillpage();
    void bindchoice();
    // The page's lists from left to right; the constructor and fillpage rely on this order.
    std::array<QListWidget*, 11> columns() const;

    // Held by reference, so the context must outlive the window.
    GameContext& ctx_;
    // The page on show and the chosen pair live here; the widgets are redrawn from it and hold
    // only copies.
    Breeding breeding_;
};

}  // namespace trevalon::ui
