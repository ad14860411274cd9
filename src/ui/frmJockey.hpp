#pragma once
// "Drivers": every driver of the game, forty at a time by name, and the hire of one for the
// player's stable. "Main" / "Return" writes the window's copy back and returns to the stable
// window.
#include "stable/staff.hpp"
#include "ui/staffwindow.hpp"

#include <QAction>
#include <QMenu>

namespace trevalon::ui {

class frmJockey : public StaffListWindow<DriverRecord> {
    Q_OBJECT
public:
    explicit frmJockey(GameContext& ctx, QWidget* parent = nullptr);

    QMenu* mnuMain;
    QAction* mnuReturn;

    void mnuReturn_Click() { leave(); }
};

}  // namespace trevalon::ui
