/*
 * Declares the window that joins a list, a command label and a menu to one Doctor object, which
 * carries the picked row's state from click to click.
 */
#pragma once
// "Doctor": castrates one of the player's males, free of charge.
#include "stable/doctor.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>

namespace trevalon::ui {

class frmDoctor : public QMainWindow {
    Q_OBJECT
public:
    explicit frmDoctor(GameContext& ctx, QWidget* parent = nullptr);
    void load();
    const Doctor& doctor() const { return doctor_; }

    QAction* mnuReturn;
    QAction* mnuHelp;
    QLabel* Label1;
    QListWidget* List1;
    ClickLabel* Label2;
    QLabel* Picture1;

    void List1_Click(int row);
    void Label2_Click();
    void mnuHelp_Click();
    void mnuReturn_Click();

private:
    // Held by reference, so the context must outlive the window.
    GameContext& ctx_;
    Doctor doctor_;
};

}  // namespace trevalon::ui
