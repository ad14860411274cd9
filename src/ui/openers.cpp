#include "ui/openers.hpp"

#include "ui/Kestmoor.hpp"

namespace trevalon::ui {

// Until the stable window is in the game its openers return to the hub.
void openyourstable(GameContext& ctx, QWidget* current) { openwindow<Kestmoor>(ctx, current); }

// Until the horse cards are in the game, a name handed on opens nothing.
void openhorsecard(GameContext&, QWidget*, const std::string&, int) {}
void openretiredview(GameContext&, QWidget*, const std::string&, int) {}

}  // namespace trevalon::ui
