#pragma once
// "Hire a trainer": every trainer of the game, forty at a time, and the hire of one for the
// player's stable. "Exit" writes the window's copy back and returns to the stable window.
#include "stable/staff.hpp"
#include "ui/staffwindow.hpp"

#include <QAction>

namespace trevalon::ui {

class frmTrainer : public StaffListWindow<TrainerRecord> {
    Q_OBJECT
public:
    explicit frmTrainer(GameContext& ctx, QWidget* parent = nullptr);

    QAction* mnuExit;

    void mnuExit_Click() { leave(); }
};

}  // namespace trevalon::ui
