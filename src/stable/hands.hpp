#pragma once
// The stable hands window without its controls: one hand hired or fired a click, each taking
// two of the stable's free equipment spaces for his tools. Hires and fires change the
// window's copy of the stables; only "Exit" writes it.
#include "data/dialogs.hpp"
#include "season/world.hpp"

#include <filesystem>
#include <string>

namespace trevalon {

inline constexpr int handspaces = 2;  // equipment spaces a hand's tools take

inline constexpr const char* handscaption = "Form1";
inline constexpr const char* handstitle = "HIRE STABLE HANDS";
inline constexpr const char* handsblurb =
    "Each HAND hired will need 2 places to put equipment.  Things such as shovels, rakes, lawn mowers and things "
    "that they will need to keep the area straight.";
inline constexpr const char* handspay = "They Make $12,000 a year each! ($33.00 a day).";
inline constexpr const char* handshire = "Hire Hand";
inline constexpr const char* handsfire = "Fire Hand";
inline constexpr const char* handhired = "You hired a hand!";
inline constexpr const char* handnoroom =
    "You don't have enough room for him to put his equipment.  You cannot hire him!";
inline constexpr const char* handfired = "You fired a hand!";
inline constexpr const char* handnone = " You have none to fire!";
// The free equipment spaces are a 16-bit count: a fire that would carry it past its top is
// refused rather than wrap it to a negative room.
inline constexpr const char* handroomfull =
    "Your stable cannot count any more free equipment spaces.  You cannot fire him!";

struct HandsWindow {
    std::filesystem::path folder;
    World world;
};

// The load: the season state file and the four record files; stable 1 must be among them.
HandsWindow loadhands(const std::filesystem::path& folder);

// Label1: "Current # of hands:" and the count with its leading blank.
std::string handscount(const HandsWindow& w);

// "Hire Hand" and "Fire Hand": one hand, with the player told what happened.
void hirehand(HandsWindow& w, Dialogs& dialogs);
void firehand(HandsWindow& w, Dialogs& dialogs);

// "Exit": every stable record written back to stable.dat, as one step of the game.
void handsexit(const HandsWindow& w);

}  // namespace trevalon
