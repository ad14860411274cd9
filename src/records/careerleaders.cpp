/*
 * Loads the season's horses, drivers and trainers once, then ranks one kind at a time by a career
 * figure and fills two parallel lists with the names and figures. Showing a board sorts that
 * kind's vector in place, and a click is resolved against the same sorted vector, so list line and
 * vector index must stay in step. Loading has to come before either.
 */
#include "records/careerleaders.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "records/listpages.hpp"

#include <algorithm>
#include <cstdint>

namespace trevalon {

namespace {

// The position in this table is the board number that the key functions and the money formatting
// below compare with: 0 to 2 are horses, 3 to 5 drivers, 6 and 7 trainers. Moving or inserting a
// row means changing those numbers too.
const std::vector<LeaderBoard> boards{
    {"cmdHorseWins", "Horses Career Wins", "Horses", "Horse Name", "Career Wins", LeaderKind::horses},
    {"cmdHorseRun", "Horses Career Races", "Horses", "Horse Name", "Career Races", LeaderKind::horses},
    {"cmdHorsePrize", "Horses Career Prize Money", "Horses", "Horse Name", "Career Prize $", LeaderKind::horses},
    {"cmdJockeyWins", "Jockey Career Wins", "Jockeys", "Jockey Name", "Career Wins", LeaderKind::drivers},
    {"cmdJockeyRaces", "Jockey Career Races", "Jockeys", "Jockey Name", "Career Races", LeaderKind::drivers},
    {"cmdJockeyPrize", "Jockey Career Prize Money", "Jockeys", "Jockey Name", "Career Prize $", LeaderKind::drivers},
    {"cmdTrainerWins", "Trainer Career Wins", "Trainers", "Trainer Name", "Career Wins", LeaderKind::trainers},
    {"cmdTrainerPrize", "Trainer Career Prize Money", "Trainers", "Trainer Name", "Career Prize $", LeaderKind::trainers},
};

// The board's key of a record; `board` picks wins, races or prize money.
std::int64_t horsekey(int board, const HorseRecord& h) {
    // Boards 0 and 1 are tested and the rest falls through to prize money, so this is meant for
    // horse boards alone.
    if (board == 0) return h.careerwins;
    if (board == 1) return h.careerraces;
    return h.careerprize;
}
std::int64_t driverkey(int board, const DriverRecord& d) {
    if (board == 3) return d.careerwins;
    if (board == 4) return d.careerraces;
    return d.careerprize;
}
std::int64_t trainerkey(int board, const TrainerRecord& t) { return board == 6 ? t.careerwins : t.careerprize; }

// The comparison is strict: of two equal figures neither ranks above the other.
template <class R, class Key>
void rank(std::vector<R>& rows, Key key) {
    exchangesort(rows, [&key](const R& a, const R& b) { return key(a) > key(b); });
}

// Element 0 of the vectors is unused and does not count: 13 elements give 12 rows and 501 give 30.
// The test for an empty vector keeps the unsigned subtraction from wrapping round.
std::size_t boardrows(std::size_t records) { return std::min<std::size_t>(records > 0 ? records - 1 : 0, leaderrows); }

}  // namespace

const std::vector<LeaderBoard>& leaderboards() { return boards; }

CareerLeaders loadcareerleaders(const std::filesystem::path& folder) {
    CareerLeaders l;
    l.folder = folder;
    l.List2.push_back("#");
    for (int i = 1; i <= leaderrows; ++i) l.List2.push_back(std::to_string(i));
    // Read first, because its counts tell how many records to load from each file.
    SeasonState s = readstatefile(folder);
    std::vector<HorseRecord> horses = loadrecords<HorseRecord>(folder / files::horses, s.numhorses);
    l.drivers = loadrecords<DriverRecord>(folder / files::drivers, s.numdrivers);
    l.trainers = loadrecords<TrainerRecord>(folder / files::trainers, s.numtrainers);
    l.horses.assign(horses.size(), ListedHorse{});
    // The record number is stored beside each horse now, since sorting will move the horse away
    // from its index.
    for (std::size_t i = 1; i < horses.size(); ++i) l.horses[i] = {static_cast<int>(i), horses[i]};
    return l;
}

void showleaderboard(CareerLeaders& l, int board) {
    // A number outside the table leaves the board shown as it was.
    if (board < 0 || board >= static_cast<int>(boards.size())) return;
    const LeaderBoard& b = boards[static_cast<std::size_t>(board)];
    l.board = board;
    l.lblCategory = b.category;
    // Both lists restart with a header at index 0, so line n belongs to element n of the ranked
    // vector.
    l.lstTop30 = {b.nameheader};
    l.List1 = {b.figureheader};
    switch (b.kind) {
        case LeaderKind::horses:
            rank(l.horses, [board](const ListedHorse& h) { return horsekey(board, h.horse); });
            for (std::size_t i = 1; i <= boardrows(l.horses.size()); ++i) {
                const HorseRecord& h = l.horses[i].horse;
                l.lstTop30.push_back(h.name);
                // Only the prize board is formatted as money; wins and races stay plain numbers.
                l.List1.push_back(board == 2 ? formatmoney(h.careerprize) : std::to_string(horsekey(board, h)));
            }
            break;
        case LeaderKind::drivers:
            rank(l.drivers, [board](const DriverRecord& d) { return driverkey(board, d); });
            for (std::size_t i = 1; i <= boardrows(l.drivers.size()); ++i) {
                const DriverRecord& d = l.drivers[i];
                l.lstTop30.push_back(d.name);
                l.List1.push_back(board == 5 ? formatmoney(d.careerprize) : std::to_string(driverkey(board, d)));
            }
            break;
        case LeaderKind::trainers:
            // The trainers' prize money shows as bare digits, unlike every other amount.
            rank(l.trainers, [board](const TrainerRecord& t) { return trainerkey(board, t); });
            for (std::size_t i = 1; i <= boardrows(l.trainers.size()); ++i) {
                l.lstTop30.push_back(l.trainers[i].name);
                l.List1.push_back(std::to_string(trainerkey(board, l.trainers[i])));
            }
            break;
    }
}

std::optional<HorseHandOver> leaderclick(const CareerLeaders& l, int line) {
    // The test for -1 must come before the lookup, which would otherwise index outside the table.
    if (l.board < 0 || boards[static_cast<std::size_t>(l.board)].kind != LeaderKind::horses) return std::nullopt;
    if (line < 1 || line >= static_cast<int>(l.lstTop30.size())) return std::nullopt;
    // The line can index the horses directly because only horse boards reorder them, so their
    // order is still that of the board shown.
    const ListedHorse& h = l.horses[static_cast<std::size_t>(line)];
    if (trimmed(h.horse.name).empty()) return std::nullopt;
    return passlistedhorse(l.folder, h.horse.name, h.record);
}

}  // namespace trevalon
