#pragma once
// Pictures of what the stable can own or stock, painted by the game itself: the shops show
// them beside their goods, and any window that shows what the stable owns may use them.
#include <QPixmap>
#include <QSize>

namespace trevalon::ui {

enum class Goods {
    equipmentbarn,
    storagebarn,
    stable,
    largeshed,
    smallshed,
    slider,
    aeroglider,
    stealthrider,
    trainingbuggy,
    sulkyparts,
    trailer,
    practicetrack,
    feed,
    supplies,
    vitamins,
};

// The picture at the given size (logical pixels), the same every time.
QPixmap goodspicture(Goods kind, QSize size);

}  // namespace trevalon::ui
