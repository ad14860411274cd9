#pragma once

namespace trevalon::ui {

// Starts the game in the current working directory (the game folder) and runs it to the end.
int rungame(int argc, char** argv);

}  // namespace trevalon::ui
