#pragma once
// What the list windows share: columns of parallel list boxes in a fixed-pitch face, the
// buttons over them, and the hand-over of a clicked horse to its card.
#include "records/handover.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

namespace trevalon::ui {

// The card opener a list window calls with the horse of a clicked row.
using CardOpener = std::function<void(const HorseHandOver&)>;

// The largest face of at most `points` in which columns of `chars` characters (one entry a
// column) fit across `room` pixels.
QFont listfont(const std::vector<int>& chars, int room, double points = 11);

// The pixels a column of `chars` characters takes in `font`.
int columnwidth(const QFont& font, int chars);

// A column of a list window, `chars` characters wide.
QListWidget* columnlist(const char* name, int chars, const QFont& font);
QPushButton* columnbutton(const char* name, const std::string& caption);
QLabel* listheading(const char* name, const std::string& text, int pixels = 15);

// Parallel columns scroll as one, and a row chosen in one is chosen in all; only one column
// shows its scroll bar, the last unless another is named.
void linkcolumns(const std::vector<QListWidget*>& columns, QListWidget* withbar = nullptr);

// The room across the screen the game's windows are shown on.
int screenwidth(const GameContext& ctx);

}  // namespace trevalon::ui
