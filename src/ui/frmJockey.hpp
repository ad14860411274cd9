#pragma once
// "Drivers": every driver of the game, forty at a time by name, and the hire of one for the
// player's stable. "Main" / "Return" writes the window's copy back and returns to the stable
// window.
#include "stable/staff.hpp"
#include "ui/staffwindow.hpp"

#include <QAction>
#include <QMenu>

namespace trevalon::ui {

class frmJockey : public StaffWindow {
    Q_OBJECT
public:
    explicit frmJockey(GameContext& ctx, QWidget* parent = nullptr);

    // Reads the game and shows the first page of the drivers by name.
    void load();
    const DriverList& drivers() const { return list_; }

    QMenu* mnuMain;
    QAction* mnuReturn;

    void mnuReturn_Click();

protected:
    void sortby(StaffColumn column) override { list_.sortby(column); }
    void nextpage() override { list_.nextpage(); }
    void hire(int row) override { list_.hire(row, ctx_.dialogs); }
    std::array<std::vector<std::string>, staffcolumns> page() const override { return list_.page(); }

private:
    DriverList list_;
};

}  // namespace trevalon::ui
