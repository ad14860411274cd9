#include "ui/openers.hpp"

#include "ui/frmYourStable.hpp"

namespace trevalon::ui {

void openyourstable(GameContext& ctx, QWidget* current) { openwindow<frmYourStable>(ctx, current); }

// Until the horse cards are in the game, a name handed on opens nothing.
void openhorsecard(GameContext&, QWidget*, const std::string&, int) {}
void openretiredview(GameContext&, QWidget*, const std::string&, int) {}

}  // namespace trevalon::ui
