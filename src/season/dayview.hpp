#pragma once
// The hub's view of one race day (twelve titles over ten posts each) and the redraw of the
// player's posts in full fields that every load of the hub makes for the current day.
#include "data/random.hpp"
#include "season/world.hpp"

#include <array>
#include <filesystem>
#include <string>

namespace trevalon {

struct DayView {
    std::array<std::string, 12> titles;                   // Race 0..11
    std::array<std::array<std::string, 10>, 12> rows;    // List1 0..11: post 1..10; "" for an empty post
    std::array<std::array<int, 10>, 12> horses{};        // the horse record of each row; 0 for an empty post
    std::string whatday;
};

// "Showing races for day #" and the day with its sign position.
std::string whatdaytext(int day);

// Fills the view for race day `currentday` from its race card and entry file. A slot whose code
// has no day-view title keeps the title the view held, so pass the previous view in.
// Reads on past every fault, so the hub can always show a day: a missing or short card leaves
// the remaining titles as they were; a missing or short entry file, an item that is not a
// number or a horse number outside the horse array gives empty rows. Changes no file.
void showraces(const std::filesystem::path& folder, int currentday, const World& world, DayView& view);

// Gives the last horse of the player's stable in every full field (ten posts taken) a new post
// drawn 1..10, exchanging it with whatever stood there, and rewrites the day's entry file.
// One draw per full field that holds a player's horse, in slot order.
// A missing or short entry file is a FileError and nothing is written; a horse number outside
// the horse array counts as a taken post of another stable.
void rearrange(const std::filesystem::path& folder, int currentday, const World& world, Rng& rng);

}  // namespace trevalon
