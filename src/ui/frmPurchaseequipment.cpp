/*
 * Builds the equipment shop's page, on which a click on a purchase label buys that one item. A
 * table ties each kind of equipment to its picture and to the object names of its labels. The loop
 * turns each table row into a panel and connects its purchase label to buy with that kind.
 * Afterwards the widgets are copied from the arrays to the class's members, so table order, array
 * index and member must agree.
 */
#include "ui/frmPurchaseequipment.hpp"

#include "ui/openers.hpp"
#include "ui/shopstyle.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

// look_ and page_ come from ShopWindow, whose constructor has finished before this body starts.
frmPurchaseequipment::frmPurchaseequipment(GameContext& ctx, QWidget* parent)
    : ShopWindow(ctx, "frmPurchaseequipment", equipmentcaption, parent) {
    mnuExit = menuBar()->addAction(exitcaption);
    mnuExit->setObjectName("mnuExit");
    connect(mnuExit, &QAction::triggered, this, &frmPurchaseequipment::mnuExit_Click);

    // Two rows of goods take a little of the margins' height.
    page_->setContentsMargins(18, 10, 18, 10);

    // The strings are object names, not texts on the screen. The texts come from goods(kind),
    // while the goods field picks the picture.
    struct Item {
        Equipment kind;
        Goods goods;
        const char* picture;
        const char* name;
        const char* description;
        const char* purchase;
        const char* price;
    };
    // The row order also sets the place in the grid. The label numbers follow no single pattern:
    // the trailer has 24, 23, 22 and 25 for name, description, purchase and price.
    const Item items[] = {
        {Equipment::slider, Goods::slider, "Picture1", "Label1", "Label2", "Label16", "Label11"},
        {Equipment::aeroglider, Goods::aeroglider, "Picture2", "Label3", "Label4", "Label17", "Label12"},
        {Equipment::stealthrider, Goods::stealthrider, "Picture3", "Label5", "Label6", "Label18", "Label13"},
        {Equipment::trainingbuggy, Goods::trainingbuggy, "Picture4", "Label7", "Label8", "Label19", "Label14"},
        {Equipment::sulkyparts, Goods::sulkyparts, "Picture5", "Label9", "Label10", "Label20", "Label15"},
        {Equipment::trailer, Goods::trailer, "Picture6", "Label24", "Label23", "Label22", "Label25"},
        {Equipment::practicetrack, Goods::practicetrack, "Picture7", "Label27", "Label28", "Label29", "Label26"},
    };
    // These arrays and the loop below count seven items, the number of rows in the table.
    QLabel* pictures[7]{};
    QLabel* names[7]{};
    QLabel* descriptions[7]{};
    ClickLabel* purchases[7]{};
    QLabel* prices[7]{};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const QSize picture(160, 96);
    for (int i = 0; i < 7; ++i) {
        const Item& it = items[i];
        const EquipmentGoods& g = goods(it.kind);
        auto* panel = panelframe();
        auto* col = new QVBoxLayout(panel);
        col->setSpacing(4);
        pictures[i] = goodsbox(it.picture, it.goods, picture);
        names[i] = shoplabel(look_, it.name, g.name, "heading");
        descriptions[i] = shoplabel(look_, it.description, g.description);
        prices[i] = shoplabel(look_, it.price, g.pricecaption, "price");
        purchases[i] = shopbutton(look_, it.purchase, purchasecaption);
        col->addWidget(pictures[i], 0, Qt::AlignHCenter);
        col->addWidget(names[i], 0, Qt::AlignHCenter);
        adddescription(col, descriptions[i]);
        auto* row = new QHBoxLayout;
        row->addWidget(prices[i]);
        row->addStretch(1);
        row->addWidget(purchases[i]);
        col->addLayout(row);
        // Four panels to a row: item 3 goes to row 0, column 3, item 4 to row 1, column 0, and
        // item 6 to row 1, column 2.
        grid->addWidget(panel, i / 4, i % 4);
        // The click comes long after the constructor has returned, when the local table is gone,
        // so the lambda needs its own copy of the kind.
        const Equipment kind = it.kind;
        connect(purchases[i], &ClickLabel::clicked, this, [this, kind] { buy(kind); });
    }
    for (int c = 0; c < 4; ++c) grid->setColumnStretch(c, 1);
    // Each index here is a table row, and the member must match the object name given there:
    // names[5] was named "Label24", so it goes to Label24.
    Picture1 = pictures[0];
    Picture2 = pictures[1];
    Picture3 = pictures[2];
    Picture4 = pictures[3];
    Picture5 = pictures[4];
    Picture6 = pictures[5];
    Picture7 = pictures[6];
    Label1 = names[0];
    Label3 = names[1];
    Label5 = names[2];
    Label7 = names[3];
    Label9 = names[4];
    Label24 = names[5];
    Label27 = names[6];
    Label2 = descriptions[0];
    Label4 = descriptions[1];
    Label6 = descriptions[2];
    Label8 = descriptions[3];
    Label10 = descriptions[4];
    Label23 = descriptions[5];
    Label28 = descriptions[6];
    Label16 = purchases[0];
    Label17 = purchases[1];
    Label18 = purchases[2];
    Label19 = purchases[3];
    Label20 = purchases[4];
    Label22 = purchases[5];
    Label29 = purchases[6];
    Label11 = prices[0];
    Label12 = prices[1];
    Label13 = prices[2];
    Label14 = prices[3];
    Label15 = prices[4];
    Label25 = prices[5];
    Label26 = prices[6];

    // The note takes the last cell of the second row.
    Label21 = shoplabel(look_, "Label21", equipmentnote);
    auto* note = panelframe();
    auto* notelayout = new QVBoxLayout(note);
    notelayout->addWidget(Label21, 0, Qt::AlignVCenter);
    // An eighth item would be given this same cell, since 7 / 4 is 1 and 7 % 4 is 3; the note
    // would then have to move.
    grid->addWidget(note, 1, 3);
    page_->addLayout(grid);
    page_->addStretch(1);
}

void frmPurchaseequipment::mnuExit_Click() { openyourstable(ctx_, this); }

}  // namespace trevalon::ui
