#pragma once
// The owner's card of one of the player's retired horses, "Change Retired Horses": its
// figures and whether it stands on the property. It takes the place of the stable window;
// "Return" settles the stall and goes back to it.
#include "records/retiredcard.hpp"
#include "ui/horsecards.hpp"
#include "ui/navigator.hpp"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>

namespace trevalon::ui {

class frmRetiredHorseChanges : public QMainWindow, public FigureControls {
    Q_OBJECT
public:
    explicit frmRetiredHorseChanges(GameContext& ctx, QWidget* parent = nullptr);

    // The hand-over: pass.dat has been written; `record` is the retired.dat record of the
    // stable window's row (0 for none).
    void handover(int record);
    void load();

    const RetiredCard& card() const { return card_; }

    QCheckBox* chkstable;  // "Stable Horse On Property"
    QMenu* Main;
    QAction* mnuReturn;

    void mnuReturn_Click();

private:
    GameContext& ctx_;
    RetiredCard card_;
    int handed_ = 0;
};

}  // namespace trevalon::ui
