/*
 * Turns the season records into display rows. The year in the state file decides how many records
 * are read, and up to ten of the latest become rows, oldest first.
 */
#include "records/stablehistory.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

namespace trevalon {

std::int64_t profitbarwidth(std::int64_t profit) {
    // A profit of 250,000 gives 2,250,000 / 1000 = 2250 twips, while a loss of 2,000,000 or more
    // gives 1.
    const std::int64_t shifted = profit + 2'000'000;
    return shifted > 0 ? shifted / 1000 : 1;
}

StableHistoryView loadstablehistory(const std::filesystem::path& folder) {
    StableHistoryView v;
    v.theyear = readstatefile(folder).theyear;
    // The state file holds a year of 2001 or later, so there is always a season to show.
    v.seasons = v.theyear - 2000;
    const std::vector<YearRecord> years = loadrecords<YearRecord>(folder / files::history, v.seasons);
    // In 2013 seasons is 13 and the rows show 4 to 13; in 2003 they show 1 to 3 and the other
    // seven stay unused.
    v.firstshown = v.seasons < stablehistoryseasons ? 1 : v.seasons - (stablehistoryseasons - 1);
    for (int k = v.firstshown; k <= v.seasons; ++k) {
        const YearRecord& y = years[static_cast<std::size_t>(k)];
        HistoryRow& row = v.rows[static_cast<std::size_t>(k - v.firstshown)];
        row.used = true;
        row.season = k;
        row.lblProfit = formatmoney(y.profit);
        row.shpProfit = profitbarwidth(y.profit);
        row.lblrank = "Ranked #" + signednumber(y.rank);
    }
    return v;
}

}  // namespace trevalon
