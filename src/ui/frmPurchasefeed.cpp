/*
 * Lets the player fill a basket with vitamins, supplies and feed, then buys it as a whole. The add
 * and reset clicks change only basket_, and bind then copies its texts to the labels. load has to
 * come first, because it opens the basket from the player's stable. The purchase click hands shop
 * and basket to shopbuy; a purchase that was made leads to the stable window, as Cancel does, and
 * a refused one stays here.
 */
#include "ui/frmPurchasefeed.hpp"

#include "ui/openers.hpp"
#include "ui/shopstyle.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace trevalon::ui {

frmPurchasefeed::frmPurchasefeed(GameContext& ctx, QWidget* parent)
    : ShopWindow(ctx, "frmPurchasefeed", feedcaption, parent) {
    Label5 = shoplabel(look_, "Label5",
                       "Vitamin supplement for horses.  This will help them stay healthy, look nice and keep them "
                       "active.  Should always have a supply of vitamins for your horses.");
    Label6 = shoplabel(look_, "Label6",
                       "Supplies will keep your horses happy and aid in their overall health.  A happy horse is a "
                       "healthy horse some say.  Fly collars, toys, blankets....");
    Label7 = shoplabel(look_, "Label7",
                       "Feed. Gotta have it.  Must have a storage barn to be able to maintain large supplies for your "
                       "horses.  Feed stockpiles can dwindle quickly.");
    Label9 = shopbutton(look_, "Label9", "Add Vitamins");
    lbl11 = shopbutton(look_, "lbl11", "Add Supplies");
    Label1 = shopbutton(look_, "Label1", "Add Feed");
    Label8 = shoplabel(look_, "Label8", "Cost Per", "heading");
    Label10 = shoplabel(look_, "Label10", "Cost Per", "heading");
    Label11 = shoplabel(look_, "Label11", "Cost Per", "heading");
    // The boxes start empty: load writes the three prices, and bind writes the counts, the total
    // and the room left.
    lblcostvit = shoplabel(look_, "lblcostvit", "", "box");
    lblcostsup = shoplabel(look_, "lblcostsup", "", "box");
    lblcostfeed = shoplabel(look_, "lblcostfeed", "", "box");
    Label12 = shoplabel(look_, "Label12", "Purchased", "heading");
    Label13 = shoplabel(look_, "Label13", "Purchased", "heading");
    Label14 = shoplabel(look_, "Label14", "Purchased", "heading");
    lblvitabought = shoplabel(look_, "lblvitabought", "", "box");
    lblsupbought = shoplabel(look_, "lblsupbought", "", "box");
    Label2 = shoplabel(look_, "Label2", "", "box");
    Picture1 = goodsbox("Picture1", Goods::vitamins, QSize(200, 120));
    Picture2 = goodsbox("Picture2", Goods::supplies, QSize(200, 120));
    Picture3 = goodsbox("Picture3", Goods::feed, QSize(200, 120));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    // These seven arrays run in parallel: index 0 is vitamins, 1 supplies and 2 feed. One entry
    // out of order would put a button or a count under the wrong goods. Index 2, for example,
    // joins Picture3, Label7, Label1, Label11, lblcostfeed, Label14 and Label2.
    QLabel* pictures[] = {Picture1, Picture2, Picture3};
    QLabel* descriptions[] = {Label5, Label6, Label7};
    ClickLabel* adds[] = {Label9, lbl11, Label1};
    QLabel* costheads[] = {Label8, Label10, Label11};
    QLabel* costs[] = {lblcostvit, lblcostsup, lblcostfeed};
    QLabel* boughtheads[] = {Label12, Label13, Label14};
    QLabel* bought[] = {lblvitabought, lblsupbought, Label2};
    for (int i = 0; i < 3; ++i) {
        auto* panel = panelframe();
        auto* col = new QVBoxLayout(panel);
        col->addWidget(pictures[i], 0, Qt::AlignHCenter);
        adddescription(col, descriptions[i]);
        auto* boxes = new QGridLayout;
        // The headings stand in row 0 and their boxes in row 1, so cost and count sit side by side
        // under their own words.
        boxes->addWidget(costheads[i], 0, 0, Qt::AlignHCenter);
        boxes->addWidget(boughtheads[i], 0, 1, Qt::AlignHCenter);
        boxes->addWidget(costs[i], 1, 0, Qt::AlignHCenter);
        boxes->addWidget(bought[i], 1, 1, Qt::AlignHCenter);
        col->addLayout(boxes);
        col->addWidget(adds[i], 0, Qt::AlignHCenter);
        grid->addWidget(panel, 0, i);
        grid->setColumnStretch(i, 1);
    }
    page_->addLayout(grid);

    Label15 = shoplabel(look_, "Label15", "TOTAL AMOUNT SPENT", "heading");
    totalcharge = shoplabel(look_, "totalcharge", "", "box");
    Label16 = shoplabel(look_, "Label16", "STORAGE ROOM LEFT", "heading");
    Label17 = shoplabel(look_, "Label17", "", "box");
    Label3 = shopbutton(look_, "Label3", "Purchase");
    Label4 = shopbutton(look_, "Label4", "Cancel");
    Label18 = shopbutton(look_, "Label18", "Reset");
    auto* totals = panelframe();
    auto* row = new QGridLayout(totals);
    row->addWidget(Label15, 0, 0, Qt::AlignHCenter);
    row->addWidget(totalcharge, 1, 0, Qt::AlignHCenter);
    row->addWidget(Label16, 0, 1, Qt::AlignHCenter);
    row->addWidget(Label17, 1, 1, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label3);
    buttons->addWidget(Label18);
    buttons->addWidget(Label4);
    // Starts at row 0, column 2 and spans two rows, so the buttons stand beside both the headings
    // and the boxes.
    row->addLayout(buttons, 0, 2, 2, 1);
    page_->addWidget(totals);
    page_->addStretch(1);

    connect(Label9, &ClickLabel::clicked, this, &frmPurchasefeed::Label9_Click);
    connect(lbl11, &ClickLabel::clicked, this, &frmPurchasefeed::lbl11_Click);
    connect(Label1, &ClickLabel::clicked, this, &frmPurchasefeed::Label1_Click);
    connect(Label18, &ClickLabel::clicked, this, &frmPurchasefeed::Label18_Click);
    connect(Label3, &ClickLabel::clicked, this, &frmPurchasefeed::Label3_Click);
    connect(Label4, &ClickLabel::clicked, this, &frmPurchasefeed::Label4_Click);
}

void frmPurchasefeed::load() {
    // The prices do not depend on the saved game, so they can be written before it is read.
    lblcostvit->setText(QString::number(vitaminprice));
    lblcostsup->setText(QString::number(supplyprice));
    lblcostfeed->setText(QString::number(feedprice));
    // This must come before the basket is opened, which needs the player from shop_.
    ShopWindow::load();
    // When the game has ended, the basket is not opened and its boxes are left as they were.
    if (ctx_.ended) return;
    basket_.open(shop_.player());
    bind();
}

// Copies one way, from basket to labels. The labels do not follow the basket by themselves, so a
// handler that changes it has to call this afterwards.
void frmPurchasefeed::bind() {
    lblvitabought->setText(shown(basket_.lblvitabought));
    lblsupbought->setText(shown(basket_.lblsupbought));
    Label2->setText(shown(basket_.Label2));
    totalcharge->setText(shown(basket_.totalcharge));
    Label17->setText(shown(basket_.Label17));
}

void frmPurchasefeed::Label9_Click() {
    // An added item can alter the total and the room left as well as its own count, so all five
    // boxes are refreshed and not just one.
    basket_.addvitamins();
    bind();
}

void frmPurchasefeed::lbl11_Click() {
    basket_.addsupplies();
    bind();
}

void frmPurchasefeed::Label1_Click() {
    basket_.addfeed();
    bind();
}

void frmPurchasefeed::Label18_Click() {
    if (ctx_.ended) return;  // a load that failed left no stable to reset to
    // The basket is given the player again, just as load gives it when opening.
    basket_.reset(shop_.player());
    bind();
}

void frmPurchasefeed::Label3_Click() {
    // Declared outside the lambda so that the result outlives it. It starts as false, so work cut
    // short before the last step counts as no purchase.
    bool made = false;
    guarded(ctx_, [&] {
        const Purchase p = shopbuy(shop_, basket_);
        // The message comes before the shop is left, and it does not decide the outcome: p.made
        // alone does that.
        if (!p.message.empty()) ctx_.dialogs.message(p.message);
        made = p.made;
    });
    // A refusal may have emptied a count.
    if (!made && !ctx_.ended) bind();
    // Leaves only after a purchase in a game that still runs. Together with the test above there
    // are three outcomes: made leaves, refused refreshes the boxes, and an ended game does
    // neither.
    if (made && !ctx_.ended) openyourstable(ctx_, this);
}

// Goes back without calling shopbuy, so what is in the basket is not bought.
void frmPurchasefeed::Label4_Click() { openyourstable(ctx_, this); }

}  // namespace trevalon::ui
