#pragma once
// The windows that many others open. Each is declared here so that a window can open it
// without knowing how it is built.
#include "ui/navigator.hpp"

#include <QWidget>
#include <string>

namespace trevalon::ui {

// The player's stable window, loaded afresh, in place of `current` (the hub's "Your Stable",
// and the way back from the stable's dialogs).
void openyourstable(GameContext& ctx, QWidget* current);

// The horse card over `over` for the horse handed on: its 20-character name as pass.dat holds
// it, and the horse.dat record the opener built its row from (0 when it has none, and the
// card looks the name up).
void openhorsecard(GameContext& ctx, QWidget* over, const std::string& name20, int horserecord);

// The retired horse's view over `over`, likewise with its retired.dat record (0 for none).
void openretiredview(GameContext& ctx, QWidget* over, const std::string& name20, int retiredrecord);

// The owner's card of one of the player's horses in place of `current` (the stable window),
// with the horse.dat record of the row (0 for none); "Save / Exit" returns to the stable.
void openhorsechanges(GameContext& ctx, QWidget* current, const std::string& name20, int horserecord);

// The owner's card of one of the player's retired horses in place of `current`, with its
// retired.dat record (0 for none); "Return" goes back to the stable.
void openretiredchanges(GameContext& ctx, QWidget* current, const std::string& name20, int retiredrecord);

}  // namespace trevalon::ui
