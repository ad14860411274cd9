#pragma once
// The building shop: five kinds of building, one bought per visit, each purchase written at
// once and followed by a fresh stable window.
#include "stable/shops.hpp"
#include "ui/shopstyle.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>

namespace trevalon::ui {

class frmpurchasestable : public ShopWindow {
    Q_OBJECT
public:
    explicit frmpurchasestable(GameContext& ctx, QWidget* parent = nullptr);

    QAction* Rtn;
    // Equipment barn, storage barn, 8-horse stable, large shed, small shed: heading,
    // "Purchase", price, description.
    QLabel* Label6;
    ClickLabel* Label9;
    QLabel* Label8;
    QLabel* Label7;
    QLabel* Label10;
    ClickLabel* Label13;
    QLabel* Label12;
    QLabel* Label11;
    QLabel* Label14;
    ClickLabel* Label17;
    QLabel* Label16;
    QLabel* Label15;
    QLabel* Label1;
    ClickLabel* Label24;
    QLabel* Label22;
    QLabel* Label19;
    QLabel* Label18;
    ClickLabel* Label23;
    QLabel* Label21;
    QLabel* Label20;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label3;
    ClickLabel* Label2;
    QLabel* Picture1;
    QLabel* Picture2;
    QLabel* Picture3;
    QLabel* Picture4;
    QLabel* Picture5;

    // The clicks; the tests call these as a click would.
    void Label9_Click() { buy(Building::equipmentbarn); }
    void Label13_Click() { buy(Building::storagebarn); }
    void Label17_Click() { buy(Building::stable); }
    void Label24_Click() { buy(Building::largeshed); }
    void Label23_Click() { buy(Building::smallshed); }
    void Label2_Click();
    void Rtn_Click();
};

}  // namespace trevalon::ui
