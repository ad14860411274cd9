#pragma once
// Retiring the picked horse of the stable window: its record is copied to retired.dat and its
// slot in horse.dat is left free for the next auction.
#include "data/dialogs.hpp"
#include "stable/yourstable.hpp"

#include <string>

namespace trevalon {

inline constexpr const char* retiredmessage = "You have retired ";
inline constexpr const char* retiredfullmessage =
    "No more horses can be retired: the retired horses' file is full (2000 horses).";

// "Retire": shows Label25 once a horse is picked.
void showretire(YourStable& ys);

// A click on Label25. As one step: the copy appended to retired.dat, the slot vacated
// ("Retired", next day 500), treva.ddd, the horse taken out of the entry file of the day it
// is entered for, and stable 1's horse count lowered by one (that field alone, as stable.dat
// stands: the window's unsaved treatment stays unsaved). Then "You have retired " and the
// name. A full retired file makes room by its least remembered dead horse, which leaves it
// with its history files in the same step (season/retiredroom.hpp); one full of living horses
// refuses with a message and nothing written. Returns whether the horse was retired (the
// window then opens afresh). A file the step needs that cannot be read whole is a FileError,
// with nothing written.
bool retirehorse(YourStable& ys, Dialogs& dialogs);

}  // namespace trevalon
