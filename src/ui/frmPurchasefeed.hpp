#pragma once
// The feed shop: a basket of feed, supplies and vitamins, bought whole with "Purchase".
#include "stable/shops.hpp"
#include "ui/shopstyle.hpp"
#include "ui/widgets.hpp"

#include <QLabel>

namespace trevalon::ui {

class frmPurchasefeed : public ShopWindow {
    Q_OBJECT
public:
    explicit frmPurchasefeed(GameContext& ctx, QWidget* parent = nullptr);
    // Reads the game and opens an empty basket.
    void load();
    const FeedBasket& basket() const { return basket_; }

    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    ClickLabel* Label9;
    ClickLabel* lbl11;
    ClickLabel* Label1;
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* lblcostvit;
    QLabel* lblcostsup;
    QLabel* lblcostfeed;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* lblvitabought;
    QLabel* lblsupbought;
    QLabel* Label2;
    QLabel* Label15;
    QLabel* totalcharge;
    QLabel* Label16;
    QLabel* Label17;
    ClickLabel* Label3;
    ClickLabel* Label4;
    ClickLabel* Label18;
    QLabel* Picture1;
    QLabel* Picture2;
    QLabel* Picture3;

    void Label9_Click();   // Add Vitamins
    void lbl11_Click();    // Add Supplies
    void Label1_Click();   // Add Feed
    void Label18_Click();  // Reset
    void Label3_Click();   // Purchase
    void Label4_Click();   // Cancel

private:
    void bind();

    FeedBasket basket_;
};

}  // namespace trevalon::ui
