/*
 * Turns the ledger fields of the player's stable into a sheet of formatted amounts, sums and a
 * result, and holds the captions and help texts of its lines. loadprofitsheet reads the files and
 * hands the record to profitsheet, which does the arithmetic and touches no file. The line tables
 * and the amounts are tied together by position alone.
 */
#include "stable/profitsheet.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"

#include <vector>

namespace trevalon {

// The order must match the in array of profitsheet, since income[i] belongs to incomelines[i]. The
// text field is also the key sheethelp searches by.
const std::array<SheetLine, 5> incomelines{{
    {"label1", "Winnings", "lblwinnings", "All your horses prize winnings go here (minus trainer and jockey fee's of course!)"},
    {"Label2", "Sales", "lblsales", "Sell your horse and the profits show up here"},
    {"Label3", "Extra Income", "lblextra", "Any extra income you make will pop up here"},
    {"Label4", "Breeding", "lblbreed", "Get paid to breed your horse and it will show up here"},
    {"Label5", "Stud", "lblstud", "Stud your horse and the profits show here"},
}};

// Paired by position with the out array, not by label number: Label20 stands eighth and goes with
// rentals, Label16 ninth with feedcost.
const std::array<SheetLine, 10> expenselines{{
    {"Label8", "Stable Fee's", "lblfees", "Fee's paid for stabling your horses shown here"},
    {"Label9", "Maintenance", "lblmaint", "Maintanence paid for property and buildings show here."},
    {"Label10", "Entry Fee's", "lblentry", "If you pay to enter a race it will show here that you paid the fee"},
    {"Label12", "Salaries Paid", "lblsalaries", "All salaries paid show up here.  Trainers, Jockeys and Hired Hands"},
    {"Label13", "Extra Expenses", "lblextraexpenses", "Drugs and extra training will show here in the EXTRA expenses"},
    {"Label14", "Horse Purchases", "lblclaims", "Pretty simple.  You purchase a horse it shows here as expenses"},
    {"Label15", "Equipment", "lblequipment", "Equipment purchases show here as expenses"},
    {"Label20", "Rentals", "lblrentals",
     "If you don't own a sulky you will pay to rent them each time a horse of yours races.  That fee will show here as "
     "an expense paid"},
    {"Label16", "Feed", "lblfeed", "Feed, supplies and vitamins will show here as expenses paid"},
    {"Label21", "Transportation Costs", "lbltrans",
     "If you don't own a trailer your expenses for transportation will be higher."},
}};

ProfitSheet profitsheet(const StableRecord& s, int theyear) {
    ProfitSheet p;
    p.lblstable = trimmed(s.name) + " Stables Profit/Loss Sheet";
    p.Label19 = std::to_string(theyear);
    const std::array<std::int64_t, 5> in{s.winnings, s.sales, s.extraincome, s.breeding, s.stud};
    const std::array<std::int64_t, 10> out{s.stablefees,     s.maintenance,   s.entryfees, s.salaries, s.extraexpenses,
                                           s.horsepurchases, s.equipmentcost, s.rentals,   s.feedcost, s.transport};
    // Summed in 64 bits, so adding up large ledger fields does not wrap. Winnings of 50000 and
    // sales of 20000 against 30000 in stable fees give 70000, 30000 and a profit of 40000; higher
    // expenses make the result negative.
    std::int64_t income = 0, expenses = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        p.income[i] = formatmoney2(in[i]);
        income += in[i];
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        p.expenses[i] = formatmoney2(out[i]);
        expenses += out[i];
    }
    p.lbltotal = formatmoney2(income);
    p.lbltotals = formatmoney2(expenses);
    p.lblprofit = formatmoney2(income - expenses);
    return p;
}

ProfitSheet loadprofitsheet(const std::filesystem::path& folder) {
    SeasonState state;
    try {
        readstatefile(folder, state);
    } catch (const FileError&) {
    }
    std::vector<StableRecord> stables(1);
    // The count comes from a file, so it is held to 1..maxstables before it decides how many
    // records are read.
    if (state.numstables >= 1 && state.numstables <= maxstables) {
        try {
            loadrecords(folder / files::stables, state.numstables, stables);
        } catch (const FileError&) {
        }
    }
    // The list starts with a filler at index 0, so a size above 1 means that stable 1 is there;
    // otherwise a blank record supplies the amounts.
    return profitsheet(stables.size() > 1 ? stables[1] : StableRecord{}, state.theyear);
}

// The match is exact, case included. No text occurs in both tables, so the order of the two
// searches does not matter.
std::string sheethelp(const std::string& captiontext) {
    for (const SheetLine& l : incomelines)
        if (captiontext == l.text) return l.help;
    for (const SheetLine& l : expenselines)
        if (captiontext == l.text) return l.help;
    return {};
}

}  // namespace trevalon
