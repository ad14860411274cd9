#pragma once
// The stable hands window (caption "Form1"): a click on "Hire Hand" or "Fire Hand" hires or
// fires one hand; "Exit" writes the stables back and returns to the stable window.
#include "stable/hands.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>
#include <QMainWindow>

namespace trevalon::ui {

class frmHands : public QMainWindow {
    Q_OBJECT
public:
    explicit frmHands(GameContext& ctx, QWidget* parent = nullptr);

    void load();
    const HandsWindow& hands() const { return hands_; }

    QLabel* Label6;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label2;
    ClickLabel* Label3;
    ClickLabel* Label4;
    QLabel* Picture1;
    QAction* Exit;

    void Label3_Click();
    void Label4_Click();
    void Exit_Click();

private:
    GameContext& ctx_;
    HandsWindow hands_;
};

// The window's small picture, painted by the game: a rake and a shovel.
QPixmap handspicture();

}  // namespace trevalon::ui
