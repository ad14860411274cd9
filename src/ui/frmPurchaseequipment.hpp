#pragma once
// The equipment shop: three sulkies, a training buggy, sulky parts, a horse trailer and the
// practice track, one bought per visit; a refusal keeps the shop open.
#include "stable/shops.hpp"
#include "ui/shopstyle.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>

namespace trevalon::ui {

class frmPurchaseequipment : public ShopWindow {
    Q_OBJECT
public:
    explicit frmPurchaseequipment(GameContext& ctx, QWidget* parent = nullptr);

    QAction* mnuExit;
    // Each item: name, description, "Purchase", price, picture.
    QLabel* Label1;
    QLabel* Label2;
    ClickLabel* Label16;
    QLabel* Label11;
    QLabel* Label3;
    QLabel* Label4;
    ClickLabel* Label17;
    QLabel* Label12;
    QLabel* Label5;
    QLabel* Label6;
    ClickLabel* Label18;
    QLabel* Label13;
    QLabel* Label7;
    QLabel* Label8;
    ClickLabel* Label19;
    QLabel* Label14;
    QLabel* Label9;
    QLabel* Label10;
    ClickLabel* Label20;
    QLabel* Label15;
    QLabel* Label24;
    QLabel* Label23;
    ClickLabel* Label22;
    QLabel* Label25;
    QLabel* Label27;
    QLabel* Label28;
    ClickLabel* Label29;
    QLabel* Label26;
    QLabel* Label21;
    QLabel* Picture1;
    QLabel* Picture2;
    QLabel* Picture3;
    QLabel* Picture4;
    QLabel* Picture5;
    QLabel* Picture6;
    QLabel* Picture7;

    void Label16_Click() { buy(Equipment::slider); }
    void Label17_Click() { buy(Equipment::aeroglider); }
    void Label18_Click() { buy(Equipment::stealthrider); }
    void Label19_Click() { buy(Equipment::trainingbuggy); }
    void Label20_Click() { buy(Equipment::sulkyparts); }
    void Label22_Click() { buy(Equipment::trailer); }
    void Label29_Click() { buy(Equipment::practicetrack); }
    void mnuExit_Click();
};

}  // namespace trevalon::ui
