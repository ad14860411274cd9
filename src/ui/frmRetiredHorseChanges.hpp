#pragma once
// The owner's card of one of the player's retired horses, "Change Retired Horses": its
// figures and whether it stands on the property. It takes the place of the stable window;
// "Return" settles the stall and goes back to it. It is handed the retired.dat record of the
// stable window's row.
#include "ui/horsecards.hpp"
#include "ui/navigator.hpp"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>

namespace trevalon::ui {

class frmRetiredHorseChanges : public QMainWindow, public RetiredControls {
    Q_OBJECT
public:
    explicit frmRetiredHorseChanges(GameContext& ctx, QWidget* parent = nullptr);

    QCheckBox* chkstable;  // "Stable Horse On Property"
    QMenu* Main;
    QAction* mnuReturn;

    void mnuReturn_Click();

protected:
    void showown() override;
};

}  // namespace trevalon::ui
