/*
 * Puts horses into fixed races of coming days, either by ranking those in the loaded world or by
 * copying heat finishers from a qualifier list. Both ways write a list file for the race day and
 * then call fillentries, which reads that file back, checks it and replaces posts in the day's
 * entry file. The filler ties the two halves together, as it settles which kind of list is read,
 * how many numbers it holds and which race slots it fills. Horse records are only read, and 0
 * stands for an empty post.
 */
#include "season/invitations.hpp"

#include "data/gamefiles.hpp"
#include "data/qualifierlists.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

#include <algorithm>
#include <set>

namespace trevalon {

namespace {

// Gait and sex both use the numbers 1 and 2, so a test against the wrong pair still compiles and
// quietly picks other horses.
constexpr int trotter = 1;
constexpr int pacer = 2;
constexpr int male = 1;
constexpr int female = 2;

// The leading blank is needed because seasonnewsline joins this text straight onto the trimmed
// horse name.
std::string invitedtext(const std::string& newsname, int raceday) {
    return " has been invited to the " + newsname + " on day " + std::to_string(raceday);
}

// The count is fixed at ten, one race's worth, so this goes only with a filler of one slot;
// fillentries would ask for twenty numbers for a filler of two.
ListDraw invitation(int trigger, int raceday, Filler filler, bool (*fits)(const HorseRecord&),
                    std::int64_t (*key)(const HorseRecord&), const std::string& newsname) {
    ListDraw d;
    d.trigger = trigger;
    d.raceday = raceday;
    d.count = 10;
    d.kind = ListKind::invitation;
    d.filler = filler;
    d.fits = fits;
    d.key = key;
    d.newstext = invitedtext(newsname, raceday);
    return d;
}

}  // namespace

// Element 0 of the horse array is unused, so the last usable record is the size minus 1; an empty
// array gives -1, which becomes 0. With 600 in the state but 401 elements loaded, the jobs see
// horses 1 to 400.
int jobhorsecount(const World& world) {
    const int have = static_cast<int>(world.horses.size()) - 1;
    return std::max(0, std::min(world.state.numhorses, have));
}

// drawlist writes under the draw's kind and fillentries reads under the filler's, so the two must
// agree in each draw or the fill reads another file.
std::string listfilename(ListKind kind, int day) {
    return kind == ListKind::invitation ? invitelistname(day) : serieslistname(day);
}

ListKind fillerlist(Filler filler) {
    return filler == Filler::seriesadd || filler == Filler::mainseriesadd ? ListKind::series : ListKind::invitation;
}

std::vector<int> fillerslots(Filler filler) {
    switch (filler) {
        case Filler::invite: return {6};
        case Filler::racethree: return {3};
        case Filler::babytrot: return {7};
        case Filler::champtrot: return {8};
        case Filler::racenine: return {9};
        case Filler::seriesadd: return {8, 9};
        case Filler::mainseriesadd: return {8, 9, 10, 11, 12};
    }
    return {};
}

int fillercount(Filler filler) { return static_cast<int>(fillerslots(filler).size()) * postsperrace; }

void fillentries(const std::filesystem::path& folder, const World& world, Filler filler, int whichinvite) {
    Entries entries = readentries(folder, whichinvite);
    const std::string listname = listfilename(fillerlist(filler), whichinvite);
    const std::vector<int> list = readnumberlist(folder / listname, fillercount(filler));
    const int n = jobhorsecount(world);
    // The whole list is checked before the first post changes, since its numbers index
    // world.horses below. 0 passes as an empty post.
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k] < 0 || list[k] > n)
            throw FileError(listname, "line " + std::to_string(k + 1) + " names horse " + std::to_string(list[k]) +
                                          ", outside 0.." + std::to_string(n));
    const std::vector<int> slots = fillerslots(filler);
    for (std::size_t k = 0; k < list.size(); ++k) {
        int h = list[k];
        // A slot freed since the list was written is never posted.
        if (h > 0 && isfreeslot(world.horses[static_cast<std::size_t>(h)])) h = 0;
        // The quotient chooses the slot and the remainder the post, with 1 taken off the slot for
        // the zero-based array. For seriesadd, k = 13 gives slots[1] = 9, so the number lands in
        // entries[8][3].
        entries[static_cast<std::size_t>(slots[k / postsperrace] - 1)][k % postsperrace] = h;
    }
    writeentries(folder, whichinvite, entries);
}

bool postedelsewhere(const Entries& entries, int horse, const std::vector<int>& slots) {
    // Without this test a 0 would be found in the first empty post of another race.
    if (horse <= 0) return false;
    for (std::size_t s = 0; s < entries.size(); ++s) {
        if (std::find(slots.begin(), slots.end(), static_cast<int>(s) + 1) != slots.end()) continue;
        if (std::find(entries[s].begin(), entries[s].end(), horse) != entries[s].end()) return true;
    }
    return false;
}

Entries postsasfar(const std::filesystem::path& folder, int day) {
    try {
        return readentries(folder, day);
    } catch (const FileError&) {
        return Entries{};
    }
}

std::string seasonnewsline(int trigger, const HorseRecord& horse, std::string_view text) {
    std::string line = "Day #" + signednumber(trigger) + " -" + trimmed(horse.name);
    line += text;
    return line;
}

// The draw's own slots are left out of the posted test, so horses it placed earlier stay eligible
// and a second draw on the same day can pick them again.
void drawlist(const std::filesystem::path& folder, const World& world, const ListDraw& draw, SeasonJobsResult& result) {
    const int n = jobhorsecount(world);
    const Entries posted = postsasfar(folder, draw.raceday);
    const std::vector<int> own = fillerslots(draw.filler);
    std::vector<int> work;
    for (int i = 1; i <= n; ++i) {
        const HorseRecord& h = world.horses[static_cast<std::size_t>(i)];
        if (!isfreeslot(h) && draw.fits(h) && !postedelsewhere(posted, i, own)) work.push_back(i);
    }
    // Stable, so that of equal keys the lower record number ranks first.
    std::stable_sort(work.begin(), work.end(), [&](int a, int b) {
        // The comparison has to be strict: with >= two equal keys would each rank before the
        // other, which std::stable_sort does not allow.
        return draw.key(world.horses[static_cast<std::size_t>(a)]) > draw.key(world.horses[static_cast<std::size_t>(b)]);
    });
    // Starting from zeros keeps the list at full length however few horses fit; with 7 that fit,
    // the last 3 of 10 places stay 0.
    std::vector<int> list(static_cast<std::size_t>(draw.count), 0);
    std::copy_n(work.begin(), std::min(work.size(), list.size()), list.begin());
    // Must come before fillentries, which takes its numbers from this file and not from the
    // vector.
    writenumberlist(folder / listfilename(draw.kind, draw.raceday), list);

    for (int i : list) {
        if (i == 0) continue;
        const HorseRecord& h = world.horses[static_cast<std::size_t>(i)];
        if (h.owner != playerstable) continue;
        appendnews(folder, seasonnewsline(draw.trigger, h, draw.newstext));
        // Set here but never cleared, so one result can gather the flag over several draws.
        result.newsflag = 1;
    }
    fillentries(folder, world, draw.filler, draw.raceday);
}

const std::vector<ListDraw>& invitationdraws() {
    using H = const HorseRecord&;
    // Each race day lies seven days after its trigger, except in the last entry, 190 to 198. The
    // tests capture nothing, which lets them convert to the plain function pointers ListDraw
    // holds.
    static const std::vector<ListDraw> draws = {
        invitation(2, 9, Filler::invite, [](H h) { return h.gait == pacer && h.age == 3 && h.careerwins == 0; },
                   bycareerprize, "1st Year Blues INV"),
        invitation(16, 23, Filler::invite, [](H h) { return h.gait == pacer && h.age >= 4 && h.careerprize <= 99999; },
                   bycareerprize, "Age Before Beauty Pacer INV"),
        invitation(23, 30, Filler::invite, [](H h) { return h.gait == pacer && h.age >= 4 && h.careerwins == 0; },
                   bycareerprize, "Zippy Chippy Classic"),
        invitation(30, 37, Filler::invite, [](H h) { return h.gait == trotter && h.age >= 4 && h.careerprize <= 99999; },
                   bycareerprize, "Age Before Beauty Trot INV"),
        invitation(43, 50, Filler::invite, [](H h) { return h.gait == pacer && h.age >= 4; }, bycareerprize,
                   "Adley Varrow Memorial"),
        invitation(44, 51, Filler::racethree, [](H h) { return h.gait == trotter && h.age == 3; }, bycareerprize,
                   "Brackwell Memorial TROT INV"),
        invitation(50, 57, Filler::invite, [](H h) { return h.gait == pacer && h.age == 2; }, bypoints,
                   "Fountain of Youth"),
        invitation(58, 65, Filler::racethree,
                   [](H h) { return h.gait == pacer && h.age >= 4 && h.sex == female && h.careerwins <= 2; },
                   bycareerprize, "Nessa Thorne Classic INV"),
        invitation(65, 72, Filler::racethree,
                   [](H h) { return h.gait == pacer && h.age >= 4 && h.sex == male && h.careerwins <= 2; },
                   bycareerprize, "Lakes Circle Classic INV"),
        invitation(92, 99, Filler::racethree, [](H h) { return h.gait == trotter && h.age == 2; }, bypoints,
                   "Trotters Club INV"),
        invitation(93, 100, Filler::invite, [](H h) { return h.gait == pacer && h.age == 3; }, byprize,
                   "Summer Classic"),
        invitation(100, 107, Filler::invite, [](H h) { return h.gait == trotter && h.age >= 4; }, bypoints,
                   "Creeky Bones Trot INV"),
        invitation(107, 114, Filler::invite, [](H h) { return h.gait == pacer && h.age == 3 && h.sex == female; },
                   bypoints, "Ladies Night INV"),
        invitation(114, 121, Filler::invite, [](H h) { return h.gait == pacer && h.age == 3 && h.sex == male; },
                   bypoints, "Gentlemens Club INV"),
        invitation(121, 128, Filler::invite, [](H h) { return h.gait == pacer && h.age >= 4; }, bypoints,
                   "Creeky Bones Pacer INV"),
        invitation(142, 149, Filler::invite, [](H h) { return h.gait == trotter && h.age == 3; }, bypoints,
                   "High Steppin INV"),
        invitation(149, 156, Filler::invite, [](H h) { return h.gait == pacer && h.age == 3 && h.wins == 0; },
                   bypoints, "Second Chance INV"),
        invitation(156, 163, Filler::invite, [](H h) { return h.gait == pacer && h.age == 2 && h.prize <= 500; },
                   bypoints, "Growing Pains INV"),
        invitation(190, 198, Filler::racenine, [](H h) { return h.gait == pacer && h.age >= 5 && h.careerprize <= 99999; },
                   bypoints, "Veterans Club INV"),
    };
    return draws;
}

bool copyfinishers(const std::filesystem::path& folder, const World& world, const FinisherCopy& copy) {
    if (!fileexists(folder / qualifierlistname(copy.source))) return false;
    const std::vector<int> lines = readqualifiernumbers(folder, copy.source, maxhorses, jobhorsecount(world));
    // A finisher posted in another race of the day is passed over for the next one; a repeat
    // of one already listed keeps its place empty.
    const Entries posted = postsasfar(folder, copy.raceday);
    const std::vector<int> own = fillerslots(copy.filler);
    std::vector<int> finishers;
    std::set<int> seen;
    for (int h : lines) {
        if (finishers.size() == static_cast<std::size_t>(postsperrace)) break;
        if (postedelsewhere(posted, h, own)) continue;
        // A 0 in the source and a repeat both take a place as 0, while a horse posted elsewhere
        // takes none. From 5, 8, 5, 12 the list becomes 5, 8, 0, 12, or 5, 0, 12 when 8 is posted
        // in another race.
        finishers.push_back(h != 0 && !seen.insert(h).second ? 0 : h);
    }
    finishers.resize(postsperrace, 0);
    writenumberlist(folder / invitelistname(copy.raceday), finishers);
    fillentries(folder, world, copy.filler, copy.raceday);
    return true;
}

// Three finals share day 198 and with it one list file, which each copy overwrites. Their posts
// survive because each copy fills its slot at once and the slots differ: 8, 6 and 7. The draw of
// day 190 adds slot 9 in the same way.
const std::vector<FinisherCopy>& finishercopies() {
    static const std::vector<FinisherCopy> copies = {
        {31, 1, 38, Filler::invite},
        {93, 1, 99, Filler::invite},
        {186, 4, 198, Filler::champtrot},
        {187, 4, 198, Filler::invite},
        {188, 4, 198, Filler::babytrot},
    };
    return copies;
}

}  // namespace trevalon
