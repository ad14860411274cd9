#pragma once
// "Hire a trainer": every trainer of the game, forty at a time, and the hire of one for the
// player's stable. "Exit" writes the window's copy back and returns to the stable window.
#include "stable/staff.hpp"
#include "ui/staffwindow.hpp"

#include <QAction>

namespace trevalon::ui {

class frmTrainer : public StaffWindow {
    Q_OBJECT
public:
    explicit frmTrainer(GameContext& ctx, QWidget* parent = nullptr);

    // Reads the game and shows the first page of the trainers by whom they work for.
    void load();
    const TrainerList& trainers() const { return list_; }

    QAction* mnuExit;

    void mnuExit_Click();

protected:
    void sortby(StaffColumn column) override { list_.sortby(column); }
    void nextpage() override { list_.nextpage(); }
    void hire(int row) override { list_.hire(row, ctx_.dialogs); }
    std::array<std::vector<std::string>, staffcolumns> page() const override { return list_.page(); }

private:
    TrainerList list_;
};

}  // namespace trevalon::ui
