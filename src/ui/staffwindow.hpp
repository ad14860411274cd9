#pragma once
// What the trainer and driver windows draw alike: twelve parallel column lists, each under
// the button that orders it, a page button and a hire button. Each window fills it from its
// own table of texts and list; each brings its own picture and the menu of its way out.
#include "stable/staff.hpp"
#include "ui/navigator.hpp"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <array>

namespace trevalon::ui {

class StaffWindow : public QMainWindow {
    Q_OBJECT
public:
    StaffWindow(GameContext& ctx, const StaffTexts& texts, QWidget* parent = nullptr);

    // The column buttons and their lists, left to right.
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* cmdRaces;
    QPushButton* cmdWins;
    QPushButton* cmdPlace;
    QPushButton* cmdShow;
    QPushButton* cmdPrizeMoney;
    QPushButton* cmdCareerRaces;
    QPushButton* cmdCareerWins;
    QPushButton* cmdCareerPlace;
    QPushButton* cmdCareerShow;
    QPushButton* cmdCareerPrizeMoney;
    QListWidget* lstjockey;
    QListWidget* lstStable;
    QListWidget* lstraces;
    QListWidget* lstwins;
    QListWidget* lstplace;
    QListWidget* lstshow;
    QListWidget* lstprizemoney;
    QListWidget* lstcareerraces;
    QListWidget* lstcareerwins;
    QListWidget* lstcareerplace;
    QListWidget* lstcareershow;
    QListWidget* lstcareerprizemoney;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Picture1;
    QPushButton* cmdNext40;
    QPushButton* cmdHire;

    std::array<QPushButton*, staffcolumns> buttons() const;
    std::array<QListWidget*, staffcolumns> lists() const;

    // What each control does when used; the tests call these as a click would.
    void column_Click(StaffColumn column);
    void cmdNext40_Click();
    void cmdHire_Click();

protected:
    // The window's own copy of the game, for the controls above.
    virtual void sortby(StaffColumn column) = 0;
    virtual void nextpage() = 0;
    virtual void hire(int row) = 0;
    virtual std::array<std::vector<std::string>, staffcolumns> page() const = 0;

    // Fills the twelve lists with the page shown.
    void showpage();

    GameContext& ctx_;

private:
};

// One of the two windows on its own copy of the game: R is TrainerRecord or DriverRecord.
template <class R>
class StaffListWindow : public StaffWindow {
public:
    StaffListWindow(GameContext& ctx, QWidget* parent) : StaffWindow(ctx, StaffList<R>::texts(), parent) {}

    // Reads the game and shows the first page in the window's opening order.
    void load();
    const StaffList<R>& list() const { return list_; }

protected:
    // The way out: the window's copy written back, then the stable window again.
    void leave();

    void sortby(StaffColumn column) override { list_.sortby(column); }
    void nextpage() override { list_.nextpage(); }
    void hire(int row) override { list_.hire(row, ctx_.dialogs); }
    std::array<std::vector<std::string>, staffcolumns> page() const override { return list_.page(); }

private:
    StaffList<R> list_;
};

// The small picture of each window, painted by the game.
QPixmap trainerpicture();
QPixmap driverpicture();

}  // namespace trevalon::ui
