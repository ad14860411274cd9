/*
 * Turns one race's chart into the text columns of a window. postracecontent follows the selector
 * to the chart, and postracelists sends each line's numbers through callcell and finishcell, which
 * build on lengthstext and lanemark. Each list gets one entry per chart line, so equal indexes
 * belong to the same starter.
 */
#include "raceday/postrace.hpp"

#include "data/gamefiles.hpp"
#include "data/textio.hpp"

#include <cmath>
#include <cstdio>

namespace trevalon {

std::string lengthstext(double x) {
    if (std::isnan(x) || x < 0) return "";
    if (x == 9999) return " ";
    if (x >= 10) {
        // Room for the largest double, which prints with more than 300 digits. The floor comes
        // first because %.0f rounds: 12.75 must give " 12", not " 13".
        char buf[400];
        std::snprintf(buf, sizeof buf, " %.0f", std::floor(x));
        return buf;
    }
    static const char* const quarters[] = {"", " 1/4", " 1/2", " 3/4"};
    int whole = static_cast<int>(std::floor(x));
    double part = x - whole;
    // Cuts down to the quarter: 2.66 leaves 0.66 and gives "2 1/2", while 0.22 gives "NS".
    int quarter = part < 0.25 ? 0 : part < 0.5 ? 1 : part < 0.75 ? 2 : 3;
    if (whole == 0) {
        static const char* const below1[] = {"NS", "1/4", "1/2", "3/4"};
        return below1[quarter];
    }
    return std::to_string(whole) + quarters[quarter];
}

std::string lanemark(int lane) {
    if (lane <= 1) return "";
    if (lane == 2) return "o";
    return "oo";
}

namespace {

std::string callcell(int position, double behind, int lane) {
    // The leader of a call is no lengths behind anyone: it shows its mark alone.
    return signednumber(position) + " - " + (position == 1 ? std::string() : lengthstext(behind)) + lanemark(lane);
}

std::string finishcell(int place, double margin) {
    std::string text = lengthstext(margin);
    // A value such as 9999.44 misses the test for exactly 9999 in lengthstext and comes back as "
    // 9999".
    if (text == " 9999") text = " ";  // the winner's margin, 9999 and its fraction
    return signednumber(place) + " - " + text;
}

std::string dayandrace(int day, int race) { return "Day" + signednumber(day) + ", race" + signednumber(race); }

}  // namespace

PostRaceContent postracelists(const std::vector<ChartLine>& chart) {
    PostRaceContent c;
    for (const ChartLine& line : chart) {
        const RaceValues& v = line.values;
        c.List1.push_back(line.name);
        c.List2.push_back(std::to_string(v.postpos));
        c.List3.push_back(callcell(v.fqpos, v.fqbehind, v.fqlane));
        c.List5.push_back(callcell(v.sqpos, v.sqbehind, v.sqlane));
        c.List7.push_back(callcell(v.tqpos, v.tqbehind, v.tqlane));
        c.List9.push_back(callcell(v.strpos, v.strbehind, v.strlane));
        c.List11.push_back(finishcell(v.finpos, v.finmargin));
        c.List13.push_back(v.fqtime);
        c.List14.push_back(v.sqtime);
        c.List15.push_back(v.tqtime);
        c.List16.push_back(v.strtime);
        c.List17.push_back(v.fintime);
    }
    return c;
}

PostRaceLoad postracecontent(const fs::path& folder) {
    PostRaceLoad load;
    // Each file is looked for before it is read, so a missing one gives a message while a
    // malformed one still throws from its reader.
    if (!fileexists(folder / files::transfer)) {
        load.message = "No race has been chosen to show.";
        return load;
    }
    ChartChoice choice = readtransfer(folder);
    if (!fileexists(folder / chartfilename(choice.chartday, choice.chartrace))) {
        load.message = "There is no chart on file for " + dayandrace(choice.chartday, choice.chartrace) + ".";
        return load;
    }
    std::vector<ChartLine> chart = readchartfile(folder, choice.chartday, choice.chartrace);
    if (chart.empty()) {
        load.message = "The chart for " + dayandrace(choice.chartday, choice.chartrace) + " holds no runners.";
        return load;
    }
    load.content = postracelists(chart);
    // Set after the lists, because assigning the result of postracelists replaces the whole
    // content.
    load.content.chartday = choice.chartday;
    load.content.chartrace = choice.chartrace;
    return load;
}

}  // namespace trevalon
