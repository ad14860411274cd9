#pragma once
// The small pictures of the stable window (its buildings, sulkies, hands and stocks), painted
// by the game.
#include "stable/yourstable.hpp"

#include <QPixmap>

namespace trevalon::ui {

inline constexpr int iconwidth = 52;
inline constexpr int iconheight = 38;

QPixmap facilityicon(Facility f);

enum class Stock { feed, vitamins, supplies };
QPixmap stockicon(Stock s);

}  // namespace trevalon::ui
