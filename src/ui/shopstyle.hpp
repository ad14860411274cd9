#pragma once
// What the three shop windows share: the shop read whole from the game, a background
// picture under the shop's caption, goods in framed panels and "Purchase" labels that read
// as buttons.
#include "stable/shops.hpp"
#include "ui/goods.hpp"
#include "ui/navigator.hpp"
#include "ui/theme.hpp"
#include "ui/widgets.hpp"

#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>
#include <string>

namespace trevalon::ui {

QLabel* shoplabel(const Theme& look, const char* name, const std::string& text, const char* style = "text");
ClickLabel* shopbutton(const Theme& look, const char* name, const std::string& text);
// A description in its panel's column: it takes the column's spare height, and half a line
// of room parts its last line from what follows it.
void adddescription(QVBoxLayout* column, QLabel* description);
// A picture box holding a picture of the goods.
QLabel* goodsbox(const char* name, Goods kind, QSize size);

// A shop window: its frame, its background and its caption, over the shop as it is loaded.
// Each shop lays its goods out below the caption.
class ShopWindow : public QMainWindow {
    Q_OBJECT
public:
    // Reads the game; a bad or missing file ends it.
    void load();
    const Shop& shop() const { return shop_; }

    // A click on an item's "Purchase": the shop's message, and for an item bought the stable
    // window again. Kind is Building or Equipment.
    template <class Kind>
    void buy(Kind kind);

protected:
    ShopWindow(GameContext& ctx, const char* name, const char* caption, QWidget* parent);

    GameContext& ctx_;
    const Theme look_;
    QVBoxLayout* page_;  // the caption, then the goods
    Shop shop_;
};

}  // namespace trevalon::ui
