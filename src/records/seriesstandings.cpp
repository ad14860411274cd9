/*
 * Ranks the horses of one gait by points in three age groups and fills matching lists of names,
 * points and record numbers. Each build reads the state and horse files again, so switching gait
 * also picks up changed points. The lists only grow while being filled, so they are cleared first.
 * seriesclick uses one line number for both the name and its record, which works because build
 * adds to both lists together.
 */
#include "records/seriesstandings.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "records/horselists.hpp"
#include "records/listpages.hpp"

namespace trevalon {

namespace {

// Ties one age group to the lists it fills. The pointers lead into the SeriesStandings being
// built, so a Table is of use only within build.
struct Table {
    std::vector<std::string>* names;
    std::vector<std::string>* points;
    std::vector<int>* records;
    int rows;
    const char* series;  // what the player's place line calls it
};

void clearlists(SeriesStandings& s) {
    for (auto* l : {&s.lst2yearolds, &s.List4, &s.lst3yearolds, &s.List6, &s.lst4yearolds, &s.List5, &s.List7}) l->clear();
    for (auto* r : {&s.records2, &s.records3, &s.records4}) r->clear();
}

// Takes gait 1 for trotters and 2 for pacers. Label1 is replaced at the very end, so it needs no
// clearing beforehand.
void build(SeriesStandings& s, int gait) {
    std::string places;
    SeasonState state = readstatefile(s.folder);
    std::vector<HorseRecord> horses = loadrecords<HorseRecord>(s.folder / files::horses, state.numhorses);

    // Each group starts with an unused element because exchangesort leaves element 0 alone; after
    // the sort a horse's index is its rank.
    std::vector<ListedHorse> groups[3] = {{ListedHorse{}}, {ListedHorse{}}, {ListedHorse{}}};
    static const char* agetags[3] = {"2 Yr - ", "3 Yr - ", "4 Yr - "};
    clearlists(s);
    for (std::size_t i = 1; i < horses.size(); ++i) {
        const HorseRecord& h = horses[i];
        // A free slot is no horse: the series never qualify it, so it holds no place here.
        if (isfreeslot(h) || h.gait != gait || h.age < 2) continue;
        // The last group takes every age from 4 up, so a horse of 7 is ranked there and tagged "4
        // Yr - ".
        const int g = h.age == 2 ? 0 : h.age == 3 ? 1 : 2;
        groups[g].push_back({static_cast<int>(i), h});
        // This runs before the sort, so the player's horses are listed in record order, including
        // those too low to reach a table.
        if (h.owner == playerstable)
            s.List7.push_back(agetags[g] + trimmed(h.name) + " ......PTS- " + std::to_string(h.points));
    }

    const Table tables[3] = {
        {&s.lst2yearolds, &s.List4, &s.records2, babyseriesrows, " in the baby series"},
        {&s.lst3yearolds, &s.List6, &s.records3, championshiprows, " in Championship Series"},
        {&s.lst4yearolds, &s.List5, &s.records4, mainseriesrows, " in pacing series"},
    };
    for (int g = 0; g < 3; ++g) {
        std::vector<ListedHorse>& group = groups[g];
        // Horses were added in record order and the sort is stable, so on equal points the lower
        // record number ranks higher.
        exchangesort(group, [](const ListedHorse& a, const ListedHorse& b) { return a.horse.points > b.horse.points; });
        const Table& t = tables[g];
        for (int rank = 1; rank <= t.rows; ++rank) {
            // With two horses the group's size is 3, so rank 3 and those after it become blank
            // lines. Every table thus keeps its full number of rows, and record 0 marks a line
            // without a horse.
            if (static_cast<std::size_t>(rank) >= group.size()) {
                t.names->push_back("");
                t.points->push_back("0");
                t.records->push_back(0);
                continue;
            }
            const ListedHorse& row = group[static_cast<std::size_t>(rank)];
            t.names->push_back(row.horse.name);
            t.points->push_back(std::to_string(row.horse.points));
            t.records->push_back(row.record);
            // Only ranks within the table get a place line, whatever the points. A player's horse
            // "Duke" ranked third among the 2 year olds gives "*Duke # 3 in the baby series".
            if (row.horse.owner == playerstable)
                places += "*" + trimmed(row.horse.name) + " #" + signednumber(rank) + t.series + "\r";
        }
    }
    s.Label1 = places;
}

// Always shows pacers. It leaves the series titles alone, so seriesswitch must set them before
// calling it.
void load(SeriesStandings& s) {
    s.showtrotters = 0;
    s.Label13 = "Switch to Trotters";
    build(s, 2);
}

}  // namespace

SeriesStandings loadseriesstandings(const std::filesystem::path& folder) {
    SeriesStandings s;
    s.folder = folder;
    load(s);
    return s;
}

// The pacer titles are set first in either case: they stand when trotters were showing, and are
// overwritten below when pacers were.
void seriesswitch(SeriesStandings& s) {
    s.Label2 = "Baby Pacing Series";
    s.Label4 = "KMR Pacing Series";
    s.Label3 = "KMR Championship Series";
    clearlists(s);
    if (s.showtrotters == 1) {
        load(s);
        return;
    }
    s.showtrotters = 1;
    s.Label13 = "Switch to Pacers";
    s.Label2 = "Baby Trot Series";
    s.Label4 = "Trot Series";
    s.Label3 = "Trot Championship";
    build(s, 1);
}

// Here table is the age group, 2, 3 or 4. Any other number leaves names null, which is tested
// before the records4 fallback can be used.
std::optional<HorseHandOver> seriesclick(const SeriesStandings& s, int table, int line) {
    const std::vector<std::string>* names = table == 2 ? &s.lst2yearolds : table == 3 ? &s.lst3yearolds : table == 4 ? &s.lst4yearolds : nullptr;
    const std::vector<int>* records = table == 2 ? &s.records2 : table == 3 ? &s.records3 : &s.records4;
    if (!names || line < 0 || static_cast<std::size_t>(line) >= names->size() ||
        static_cast<std::size_t>(line) >= records->size())
        return std::nullopt;
    const std::string& name = (*names)[static_cast<std::size_t>(line)];
    // Padding lines have an empty name, so a click on one stops here and its record 0 is not
    // handed over.
    if (trimmed(name).empty()) return std::nullopt;
    return passlistedhorse(s.folder, name, (*records)[static_cast<std::size_t>(line)]);
}

// The text is the same whichever gait is showing. Lines end in a carriage return alone, like the
// place lines, except the closing sentence, which has none.
std::string seriesinfo() {
    const char* lines[] = {
        "BABY SERIES -",
        "All 2 year olds in baby races get points for finishing in the top 5 of any race.  The top 20 point earners "
        "qualify for the Baby Pacing Series",
        "",
        "KMR SERIES-",
        "All 4+ year olds earn points by racing in $200,000 claimers, $250,000 claimers and OPEN PACES.  The top 50 "
        "point earners qualify for the Pacer Series",
        "",
        "KMR CHAMPIONSHIP-",
        "Like the Pacing Series all 3 year olds earn points for $200,000 - $250,000 Claiming Races - OPEN PACE, races.  "
        "Each 5th or better finish earns points and the top 20 horses qualify for the Breeders Championship Race.",
        "",
        "Points awarded for finishing 5th or above in sanctioned races-",
        "1st Place    10 pts",
        "2nd Place     7 pts",
        "3rd Place      5 pts",
        "4th Place      3 pts",
        "5th Place      1 pt",
        "",
    };
    std::string text;
    for (const char* l : lines) text += std::string(l) + "\r";
    return text + "All Invitationals will give double the points listed above.";
}

}  // namespace trevalon
