#pragma once
// The post-race chart window: what it shows of one race's chart, and the two ladders that
// turn lengths and lanes into the texts of every chart and history list of the game.
#include "data/fileio.hpp"
#include "raceday/chartfiles.hpp"

#include <string>
#include <vector>

namespace trevalon {

// Lengths behind as a chart shows them: "NS", "1/4", "1/2", "3/4", "1" .. "9 3/4" in
// quarters, the whole lengths with a leading blank from 10 on (" 12"); the empty text below
// 0 and a single blank for exactly 9999.
std::string lengthstext(double lengths);

// The lane a runner held at a call: nothing on the rail, "o" one lane out, "oo" further out.
std::string lanemark(int lane);

// Every list of the window, line i of each belonging to the i-th starter to finish.
struct PostRaceContent {
    std::string caption = "Post Race Information";
    std::string Command1 = "Exit";
    int chartday = 0;
    int chartrace = 0;
    std::vector<std::string> List1;  // name
    std::vector<std::string> List2;  // post, a plain number
    std::vector<std::string> List3, List5, List7, List9;  // the calls: " 3 - 2 1/2o"
    std::vector<std::string> List11;  // the finish: " 2 - 1/2", the winner " 1 -  "
    std::vector<std::string> List13, List14, List15, List16, List17;  // the five times as read
    bool operator==(const PostRaceContent&) const = default;
};

// The lists of a chart's lines.
PostRaceContent postracelists(const std::vector<ChartLine>& chart);

struct PostRaceLoad {
    // Not empty when there is no chart to show: the window shows this in a message box
    // instead of opening. The content is then empty.
    std::string message;
    PostRaceContent content;
    bool shown() const { return message.empty(); }
};

// The window's load: the chart named by transfer.ddd. A selector or chart that is not on file,
// or a chart without a runner, gives a message for the player; a file that is there but
// malformed throws FileError naming it.
PostRaceLoad postracecontent(const fs::path& folder);

}  // namespace trevalon
