#pragma once
// The owner's card "Horse Change": one of the player's horses with everything the horse card
// shows, the staff's words on each other, and the horse's settings. It takes the place of the
// stable window; "Save / Exit" stores the settings and goes back to it.
#include "stable/horsesettings.hpp"
#include "ui/horsecards.hpp"
#include "ui/navigator.hpp"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QRadioButton>
#include <array>

namespace trevalon::ui {

class frmHorseChanges : public QMainWindow, public CardControls {
    Q_OBJECT
public:
    explicit frmHorseChanges(GameContext& ctx, QWidget* parent = nullptr);

    // The hand-over: pass.dat has been written; `record` is the horse.dat record of the
    // stable window's row (0 for none). Loads the card for it, the boxes from its record.
    void handover(int record);
    // The load; `reload` for "Show This Year", which keeps a stable box the player ticked.
    void load(bool reload = false);

    const OwnersCard& card() const { return card_; }
    // What the boxes hold now.
    HorseSettings settings() const;

    QCheckBox *Alwayswatch, *chkAutoSchedule, *chksellhorse, *chkStableHorse, *chklasix, *chkketoprofin;
    QCheckBox *chkdouble, *chkspeed, *chkstamina, *chkcontrol, *chkacceleration, *chklegwork;
    std::array<QRadioButton*, 6> Option1{};
    QLabel* Label50;  // the trainer on the driver
    QLabel* Label52;  // the driver on the trainer
    QMenu* Main;
    QAction* Exit;

    void Command2_Click();
    void Exit_Click();

protected:
    CardPage& cardpage() override { return card_; }

private:
    void build();
    QWidget* buildsettings();
    QWidget* buildstaff();
    void showsettings(const HorseSettings& s);

    OwnersCard card_;
    int handed_ = 0;
    QButtonGroup* orders_ = nullptr;  // the six driver orders
};

}  // namespace trevalon::ui
