/*
 * Turns a horse's counts, prize money and next race day into label texts, so that the windows
 * showing them word them alike.
 */
#include "records/figuretexts.hpp"

#include "data/text.hpp"
#include "data/textio.hpp"

namespace trevalon {

void fillfigures(FigureTexts& texts, const HorseRecord& h) {
    // Each of the ten texts is overwritten, so one object can serve horse after horse.
    texts.lblraces = std::to_string(h.races);
    texts.lblwin = std::to_string(h.wins);
    texts.lblplace = std::to_string(h.places);
    texts.lblshow = std::to_string(h.shows);
    texts.lblprize = formatmoney(h.prize);
    texts.lblcareerraces = std::to_string(h.careerraces);
    texts.lblcareerwin = std::to_string(h.careerwins);
    texts.lblcareerplace = std::to_string(h.careerplaces);
    texts.lblcareershow = std::to_string(h.careershows);
    texts.lblcareerprize = formatmoney(h.careerprize);
}

std::string scheduledline(int nextday) { return "Next day scheduled: " + signednumber(nextday); }

}  // namespace trevalon
