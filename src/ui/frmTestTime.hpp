#pragma once
// "Test Track": the horse handed over by the stable window runs against the clock.
#include "stable/testtrack.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <string>

namespace trevalon::ui {

class frmTestTime : public QMainWindow {
    Q_OBJECT
public:
    // `horserecord`: the horse.dat record of the row the player picked (0: look the name up).
    explicit frmTestTime(GameContext& ctx, int horserecord = 0, QWidget* parent = nullptr);
    void load();
    const TestTrack& track() const { return track_; }

    QAction* mnuReturn;
    QLabel* Label1;
    ClickLabel* Label2;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Picture1;

    void Label2_Click();
    void mnuReturn_Click();

private:
    GameContext& ctx_;
    int horserecord_;
    TestTrack track_;
};

// The stable window's "Time Horse": hands the picked horse over in pass.dat (its 20-character
// name) and opens the test track in place of `current` with the record beside it.
void opentesttime(GameContext& ctx, QWidget* current, const std::string& name20, int horserecord);

}  // namespace trevalon::ui
