#pragma once
#include <string>

namespace trevalon {

// The twenty race values of a starter, in the order of its chart and history lines.
// Lengths are in lengths (100 twips to a length); the winner's finmargin is 9999 and its
// fraction when it crosses and the winning margin once the runner-up is in.
struct RaceValues {
    int postpos = 0;
    int fqpos = 0, sqpos = 0, tqpos = 0, strpos = 0;
    int finpos = 0;
    double fqbehind = 0, sqbehind = 0, tqbehind = 0, strbehind = 0;
    double finmargin = 0;
    std::string fqtime, sqtime, tqtime, strtime, fintime;
    int fqlane = 0, sqlane = 0, tqlane = 0, strlane = 0;
    bool operator==(const RaceValues&) const = default;
};

}  // namespace trevalon
