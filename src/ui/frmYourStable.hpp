#pragma once
// The player's stable: his horses, staff, money, stocks and buildings, and the day view in
// which he enters horses by hand.
#include "stable/yourstable.hpp"
#include "ui/figurelabels.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <array>

namespace trevalon::ui {

class frmYourStable : public QMainWindow, public FigureLabels {
    Q_OBJECT
public:
    explicit frmYourStable(GameContext& ctx, QWidget* parent = nullptr);

    // The load: reads the game afresh and sets every control.
    void load();

    const YourStable& stable() const { return ys_; }

    // Menus and their items.
    QMenu* Hiring;
    QAction* Hiretrainer;
    QAction* Hirejockey;
    QAction* Hirehands;
    QMenu* purchase;
    QAction* purchaseequipment;
    QAction* purchasestable;
    QAction* purchasefeed;
    QMenu* StableHorses;
    QAction* mnuTimeHorse;
    QAction* horsesell;
    QAction* horsebreed;
    QAction* mnuCastrate;
    QAction* horseschedule;
    QAction* mnuRetire;
    QMenu* View;
    QAction* Profitsheet;
    QAction* History;
    QAction* Searchhorses;
    QAction* mnuNewspaper;
    QAction* mnuStablehistory;
    QMenu* Stabletreatment;
    QAction* Basic;
    QAction* Standard;
    QAction* Superior;
    QAction* Supreme;
    QAction* ExitStable;
    QMenu* mnuHelp;
    QAction* mnuHelpHorses;
    QAction* mnuDrugs;
    QAction* mnuJock;
    QAction* mnuStables;
    QAction* mnuStablehands;
    QAction* mnuEquipment;

    QLabel* Label14;
    QLabel* ActiveHeading;
    QListWidget* List2;
    QLabel* RetiredHeading;
    QListWidget* List4;
    QLabel* lblTrainer;
    QLabel* lblJockey;
    QLabel* lblmoney;
    QLabel* Picture2;
    QLabel* Picture13;
    QLabel* Picture14;
    QLabel* lblfeed;
    QLabel* lblvitamin;
    QLabel* lblsupplies;
    QLabel* lblhorsecapacity;
    QLabel* lblequipmentcapacity;
    QLabel* lblfeedcapacity;
    QLabel* Label21;
    QLabel* Label23;
    QLabel* lblgait;
    QLabel* lblscheduled;
    ClickLabel* Label25;
    std::array<QLabel*, 12> Race{};
    std::array<QListWidget*, 12> List1{};
    ClickLabel* Label2;
    ClickLabel* Label3;
    QLabel* Label7;
    QLabel* Label6;
    QLabel* schedulewho;
    // The facility table in the order of `Facility`: the picture and its number label
    // (nullptr for the practice track, which has none).
    std::array<QLabel*, facilitycount> facilitypicture{};
    std::array<QLabel*, facilitycount> facilitynumber{};
    QLabel *Picture3, *Picture4, *Picture5, *Picture6, *Picture7, *Picture1, *Picture8, *Picture9, *Picture10,
        *Picture11, *Picture12, *Picture15, *Picture16;
    QLabel *lblnumstables, *lblnumequip, *lblnumstorage, *lblnumlargeshed, *lblnumsmallshed, *lblnumhands,
        *lblnumsulky1, *lblnumsulky2, *lblnumsulky3, *lblnumsulky4, *lblnumsulky5, *lblnumtrailers;

    // What each control does when used; the tests call these as a click would.
    void List2_Click(int row);
    void List2_DblClick(int row);
    void List4_DblClick(int row);
    void List1_Click(int index, int row);
    void Label2_Click();
    void Label3_Click();
    void Label25_Click();
    void horseschedule_Click();
    void mnuRetire_Click();
    void treatment_Click(int treatment);
    void ExitStable_Click();
    void Profitsheet_Click();
    void History_Click();
    void mnuTimeHorse_Click();
    void help_Click(int item);

private:
    void buildmenus();
    void buildcontrols();
    void bind();
    void bindpick();
    void bindday();
    void setmenu(QAction* action, StableMenu item);
    template <class W>
    void connectdialog(QAction* action, StableMenu item);

    GameContext& ctx_;
    YourStable ys_;
};

}  // namespace trevalon::ui
