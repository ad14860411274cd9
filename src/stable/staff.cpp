/*
 * Holds a staff window's working copy of the game: it loads the stables and the trainers or
 * drivers, sorts and pages them, hires from them and writes them back. Sorting, paging and hiring
 * share one array, so a row on screen means something only together with the current order and
 * page. Each member therefore carries its record number, by which wayout restores the file's order
 * before saving. A hire stays in memory until then.
 */
#include "stable/staff.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"

#include <cstdint>
#include <type_traits>

namespace trevalon {

namespace {

inline constexpr std::size_t namewidth = 25;

// The ten figures of a trainer's or a driver's record in column order, races to career prize.
template <class R>
std::array<std::int64_t, 10> figures(const R& r) {
    // The order must match StaffColumn from races onwards: sortby uses a column's distance from
    // races as the index here, and page treats entries 4 and 9 as money.
    return {r.races, r.wins, r.places, r.shows, r.prize, r.careerraces, r.careerwins, r.careerplaces, r.careershows,
            r.careerprize};
}

// Names compare as their 25 characters, blanks included, by character code.
bool namebefore(const std::string& a, const std::string& b) {
    const std::string pa = padded(a, namewidth);
    const std::string pb = padded(b, namewidth);
    for (std::size_t i = 0; i < namewidth; ++i) {
        // Plain char may be signed, which would put codes above 127 before the letters; the casts
        // prevent that.
        const auto ca = static_cast<unsigned char>(pa[i]);
        const auto cb = static_cast<unsigned char>(pb[i]);
        if (ca != cb) return ca < cb;
    }
    // Equal names come before each other in neither direction, which lets a sort leave them in
    // their earlier order.
    return false;
}

// Runs to the end without stopping at a match, so if records 3 and 8 both work for the player the
// answer is 8. Element 0 is not a record and is skipped.
template <class R>
int lastofplayer(const std::vector<R>& staff) {
    int found = 0;
    for (std::size_t i = 1; i < staff.size(); ++i)
        if (staff[i].employer == playerstable) found = static_cast<int>(i);
    return found;
}

}  // namespace

template <class R>
StaffList<R> StaffList<R>::load(const std::filesystem::path& folder) {
    StaffList<R> w;
    w.folder = folder;
    w.state = readstatefile(folder);
    // A hire makes the player's stable an employer, so a game without it cannot be staffed.
    if (w.state.numstables < playerstable) throw FileError(files::stables, "holds no stable of the player");
    w.stables = loadrecords<StableRecord>(folder / files::stables, w.state.numstables);
    const bool trainers = std::is_same_v<R, TrainerRecord>;
    const int count = trainers ? w.state.numtrainers : w.state.numdrivers;
    const std::vector<R> records = loadrecords<R>(folder / texts().file, count);
    // The filler at element 0 makes positions start at 1, like the record numbers and like the 0
    // that stands for no row.
    w.staff.assign(1, Member{});
    for (int i = 1; i <= count; ++i) {
        const R& r = records[static_cast<std::size_t>(i)];
        // The employer names a stable of the list; one the game does not have cannot be shown.
        if (r.employer < 0 || r.employer > w.state.numstables)
            throw FileError(texts().file, "record " + std::to_string(i) + " works for stable " +
                                              std::to_string(r.employer) + ", outside 0.." +
                                              std::to_string(w.state.numstables));
        w.staff.push_back(Member{i, r});
    }
    w.pages.count = count;
    w.sortby(texts().opening);
    return w;
}

template <class R>
void StaffList<R>::sortby(StaffColumn column) {
    order = column;
    if (column == StaffColumn::name) {
        const bool ascending = texts().nameascending;
        exchangesort(staff, [ascending](const Member& a, const Member& b) {
            return ascending ? namebefore(a.rec.name, b.rec.name) : namebefore(b.rec.name, a.rec.name);
        });
    } else if (column == StaffColumn::employer) {
        // Higher stable numbers come first, so those without an employer, at 0, end up last.
        exchangesort(staff, [](const Member& a, const Member& b) { return a.rec.employer > b.rec.employer; });
    } else {
        // Prize is column 6 and races column 2, so sorting by prize compares figure 4, the largest
        // first.
        const auto k = static_cast<std::size_t>(static_cast<int>(column) - static_cast<int>(StaffColumn::races));
        exchangesort(staff, [k](const Member& a, const Member& b) { return figures(a.rec)[k] > figures(b.rec)[k]; });
    }
    pages.restart();
}

template <class R>
void StaffList<R>::nextpage() {
    pages.next();
}

template <class R>
std::array<std::vector<std::string>, staffcolumns> StaffList<R>::page() const {
    std::array<std::vector<std::string>, staffcolumns> cols;
    for (int i = pages.first(); i <= pages.last(); ++i) {
        const R& r = staff[static_cast<std::size_t>(i)].rec;
        cols[0].push_back(padded(r.name, namewidth));
        // Load has checked that the employer lies within the stables read, so the index holds.
        cols[1].push_back(r.employer == 0 ? std::string(staffavailable)
                                          : padded(stables[static_cast<std::size_t>(r.employer)].name, namewidth));
        const auto f = figures(r);
        for (std::size_t k = 0; k < f.size(); ++k)
            cols[k + 2].push_back(k == 4 || k == 9 ? formatmoney(f[k]) : std::to_string(f[k]));
    }
    return cols;
}

template <class R>
int StaffList<R>::element(int row) const {
    if (row < 0) return 0;
    const int e = pages.first() + row;
    // On a page that starts at element 41, row 3 is element 44. A row beyond the page's last gives
    // 0, which hire takes as nothing chosen.
    return e <= pages.last() ? e : 0;
}

template <class R>
void StaffList<R>::hire(int row, Dialogs& dialogs) {
    // The row's own record, whatever other record shares its name.
    const int chosen = element(row);
    if (chosen == 0) return;
    // The present employee is looked up before the chosen one is signed; afterwards the search
    // could find the new one and release them at once.
    int current = 0;
    for (std::size_t i = 1; i < staff.size(); ++i)
        if (staff[i].rec.employer == playerstable) current = static_cast<int>(i);
    R& c = staff[static_cast<std::size_t>(chosen)].rec;
    // This also catches someone already working for the player, so the chosen and the released are
    // always two different members.
    if (c.employer > 0) {
        dialogs.message(texts().busy);
        return;
    }
    c.employer = playerstable;
    std::string text = texts().hired;
    if (current > 0) {
        R& old = staff[static_cast<std::size_t>(current)].rec;
        old.employer = 0;
        text += texts().fired + padded(old.name, namewidth);
    }
    dialogs.message(text);
}

template <class R>
void StaffList<R>::wayout() {
    // Saving writes by position, so after a sort by name the records would land under wrong
    // numbers without this step.
    exchangesort(staff, [](const Member& a, const Member& b) { return a.record < b.record; });
    std::vector<R> records(1);
    for (std::size_t i = 1; i < staff.size(); ++i) records.push_back(staff[i].rec);
    FileCommit step(folder);
    saverecords(folder / files::stables, stables, state.numstables);
    // The size counts the unused element 0, hence one less.
    saverecords(folder / texts().file, records, static_cast<int>(records.size()) - 1);
    step.commit();
}

// The member functions are defined here and not in the header, so other source files link against
// these two instantiations.
template class StaffList<TrainerRecord>;
template class StaffList<DriverRecord>;

// The vector must be in record order, since the position found is returned as the record number.
int playerstaff(const std::vector<TrainerRecord>& trainers) { return lastofplayer(trainers); }
int playerstaff(const std::vector<DriverRecord>& drivers) { return lastofplayer(drivers); }

}  // namespace trevalon
