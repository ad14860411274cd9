/*
 * Builds the building shop as a row of five panels from one table, one row per kind of building.
 * The constructor fills local arrays in table order and then hands each slot to a named member, so
 * panels, members and object names agree only while the table order and the fixed indexes below
 * agree. A click on a purchase label calls buy with the kind of its own column, while the menu
 * item and the exit label both lead back to the stable window.
 */
#include "ui/frmpurchasestable.hpp"

#include "ui/openers.hpp"
#include "ui/shopstyle.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

frmpurchasestable::frmpurchasestable(GameContext& ctx, QWidget* parent)
    : ShopWindow(ctx, "frmpurchasestable", buildingscaption, parent) {
    Rtn = menuBar()->addAction(returncaption);
    Rtn->setObjectName("Rtn");
    connect(Rtn, &QAction::triggered, this, &frmpurchasestable::Rtn_Click);


    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const QSize picture(200, 120);
    struct Column {
        Building kind;
        Goods goods;
        const char* side;      // the side caption over the picture, or none
        const char* sidename;
        const char* picture;
        const char* heading;
        const char* purchase;
        const char* price;
        const char* description;
    };
    // The row number is both the grid column and the array index. The large shed is row 3, so its
    // heading goes into headings[3] and ends up as Label1. Moving a row without changing the
    // assignments after the loop would leave members pointing at another building's labels.
    const Column columns[] = {
        {Building::equipmentbarn, Goods::equipmentbarn, "Equipment Barn", "Label4", "Picture1", "Label6", "Label9",
         "Label8", "Label7"},
        {Building::storagebarn, Goods::storagebarn, "Storage Barn", "Label5", "Picture2", "Label10", "Label13",
         "Label12", "Label11"},
        {Building::stable, Goods::stable, "Horse Stable", "Label3", "Picture3", "Label14", "Label17", "Label16",
         "Label15"},
        {Building::largeshed, Goods::largeshed, nullptr, nullptr, "Picture4", "Label1", "Label24", "Label22",
         "Label19"},
        {Building::smallshed, Goods::smallshed, nullptr, nullptr, "Picture5", "Label18", "Label23", "Label21",
         "Label20"},
    };
    QLabel* sides[5]{};
    QLabel* pictures[5]{};
    QLabel* headings[5]{};
    ClickLabel* purchases[5]{};
    QLabel* prices[5]{};
    QLabel* descriptions[5]{};
    for (int i = 0; i < 5; ++i) {
        const Column& c = columns[i];
        // Texts and price come from the kind, the picture from c.goods, so both must name the same
        // building within a row.
        const BuildingGoods& g = goods(c.kind);
        auto* panel = panelframe();
        auto* col = new QVBoxLayout(panel);
        sides[i] = shoplabel(look_, c.sidename ? c.sidename : "side", c.side ? c.side : "", "heading");
        // The sheds have no caption name, so their empty labels become side3 and side4 instead of
        // sharing the name "side".
        if (!c.side) sides[i]->setObjectName(QString("side%1").arg(i));
        pictures[i] = goodsbox(c.picture, c.goods, picture);
        headings[i] = shoplabel(look_, c.heading, g.heading, "heading");
        headings[i]->setWordWrap(true);
        descriptions[i] = shoplabel(look_, c.description, g.description);
        prices[i] = shoplabel(look_, c.price, g.costcaption, "price");
        purchases[i] = shopbutton(look_, c.purchase, purchasecaption);
        col->addWidget(sides[i], 0, Qt::AlignHCenter);
        col->addWidget(pictures[i], 0, Qt::AlignHCenter);
        col->addWidget(headings[i], 0, Qt::AlignHCenter);
        adddescription(col, descriptions[i]);
        col->addWidget(prices[i], 0, Qt::AlignHCenter);
        col->addWidget(purchases[i], 0, Qt::AlignHCenter);
        grid->addWidget(panel, 0, i);
        grid->setColumnStretch(i, 1);
        // The click handler runs after the constructor has returned, when columns and c no longer
        // exist, so it captures a copy of the kind.
        const Building kind = c.kind;
        connect(purchases[i], &ClickLabel::clicked, this, [this, kind] { buy(kind); });
    }
    Label4 = sides[0];
    Label5 = sides[1];
    Label3 = sides[2];
    Picture1 = pictures[0];
    Picture2 = pictures[1];
    Picture3 = pictures[2];
    Picture4 = pictures[3];
    Picture5 = pictures[4];
    Label6 = headings[0];
    Label10 = headings[1];
    Label14 = headings[2];
    Label1 = headings[3];  // a heading only: a click on it buys nothing
    Label18 = headings[4];
    Label9 = purchases[0];
    Label13 = purchases[1];
    Label17 = purchases[2];
    Label24 = purchases[3];
    Label23 = purchases[4];
    Label8 = prices[0];
    Label12 = prices[1];
    Label16 = prices[2];
    Label22 = prices[3];
    Label21 = prices[4];
    Label7 = descriptions[0];
    Label11 = descriptions[1];
    Label15 = descriptions[2];
    Label19 = descriptions[3];
    Label20 = descriptions[4];
    page_->addLayout(grid);
    page_->addStretch(1);
    // The long headings wrap to two lines; every heading keeps room for both, so the five
    // panels line up.
    for (QLabel* h : headings) {
        // Polishing applies the style's font before the metrics are read; otherwise the height
        // could be worked out from a different font. With a line spacing of 20 the minimum becomes
        // 44.
        h->ensurePolished();
        h->setAlignment(Qt::AlignCenter);
        h->setMinimumHeight(2 * h->fontMetrics().lineSpacing() + 4);
    }

    Label2 = shopbutton(look_, "Label2", exitwithoutpurchase);
    page_->addWidget(Label2, 0, Qt::AlignHCenter);
    connect(Label2, &ClickLabel::clicked, this, &frmpurchasestable::Label2_Click);
}

void frmpurchasestable::Label2_Click() { openyourstable(ctx_, this); }
void frmpurchasestable::Rtn_Click() { openyourstable(ctx_, this); }

}  // namespace trevalon::ui
