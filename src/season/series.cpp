/*
 * Takes the series from ranking to final. The table of draws describes the lists that are drawn
 * straight into heats, while the pacing groups go through three steps: ranked and marked, placed
 * into heats by mark, then marked again and placed into finals. Two things carry state between
 * those steps: the seriesentry mark on each horse record and the qualifier list files. The pacing
 * lists serve twice, first for the qualifiers' names and, once cleared on the day of the heats,
 * for the names of the heat finishers.
 */
#include "season/series.hpp"

#include "data/gamefiles.hpp"
#include "data/qualifierlists.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "season/racecodes.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace trevalon {

namespace {

constexpr int trotter = 1;
constexpr int pacer = 2;
constexpr int pacingheatsday = 190;
constexpr int pacingfinalsday = 198;

ListDraw serieslist(int trigger, int raceday, int count, Filler filler, bool (*fits)(const HorseRecord&),
                    std::int64_t (*key)(const HorseRecord&), const std::string& newsname) {
    ListDraw d;
    d.trigger = trigger;
    d.raceday = raceday;
    d.count = count;
    d.kind = ListKind::series;
    d.filler = filler;
    d.fits = fits;
    d.key = key;
    d.newstext = " has qualified for the " + newsname + " on day " + std::to_string(raceday);
    return d;
}

// A line of 20 NULs or of blanks stands for an empty place and names nobody.
bool namesnobody(const std::string& name20) {
    return std::all_of(name20.begin(), name20.end(), [](char c) { return c == '\0' || c == ' '; });
}

// Every horse whose whole 20-character name equals a line of the list gets the mark.
void markbyname(World& w, const std::vector<std::string>& lines, int mark) {
    const int n = jobhorsecount(w);
    for (const std::string& line : lines) {
        if (namesnobody(line)) continue;
        // The loop does not stop at the first match, so horses sharing a name are all marked, and
        // a later call with another mark overwrites an earlier one.
        for (int i = 1; i <= n; ++i) {
            HorseRecord& h = w.horses[static_cast<std::size_t>(i)];
            if (!isfreeslot(h) && padded(h.name, 20) == line) h.seriesentry = static_cast<std::int16_t>(mark);
        }
    }
}

// Marks from one list, a missing or unreadable list marking nobody. Only an unreadable one
// is a failure: a missing list is what a group of heats leaves when none of them was run.
void markfromlist(const std::filesystem::path& folder, World& w, int list, int mark, SeasonJobsResult& result) {
    if (!fileexists(folder / qualifierlistname(list))) return;
    try {
        // The whole list is read before the first horse is marked, so a list that fails while
        // being read leaves no partial marks. Noting the failure here instead of passing it on
        // lets the caller go on to the other lists and to saving the horses.
        markbyname(w, readqualifiernames(folder, list), mark);
    } catch (const FileError& e) {
        result.failures.push_back(e);
    }
}

// One row ties together the list, the marks and the race slots of a pacing group. The count should
// stay a multiple of the posts in a race, because the number of heats is the count divided by it.
struct PacingGroup {
    int list;
    // Both ages are inclusive; 32767 is the largest 16-bit value, so the last group has no upper
    // limit.
    int minage, maxage;
    int count;
    const char* newstext;
    // Set when the group is ranked and read when its heats are filled.
    int qualifiedmark;
    // Replaces the qualified mark of a horse listed as a heat finisher; the others keep the old
    // mark and so are not taken for the final.
    int finalistmark;
    int firstheatslot;  // the heats of day 190: count / 10 slots from here
    int finalslot;      // day 198
};

// In the order the lists are written; they are read back from the last to the first.
constexpr std::array<PacingGroup, 3> pacinggroups = {{
    {1, 2, 2, 20, " has qualified for the Baby Racer Series", babypacerqualified, babypacerfinalist, 1, 3},
    {2, 3, 3, 20, " has qualified for the KMR Championship", pacechampionshipqualified, pacechampionshipfinalist, 3, 4},
    {3, 4, 32767, 50, " has qualified for the KMR Pacing Championship", pacingseriesqualified, pacingseriesfinalist, 5, 5},
}};

// Each row gives list, names, firstheat and places. Five heats listing two places each (50 to 54)
// and two heats listing five each (60 and 61) both come to ten lines.
const std::map<int, HeatListRule>& heatrules() {
    static const std::map<int, HeatListRule> rules = {
        {50, {3, true, true, 2}},   {51, {3, true, false, 2}},  {52, {3, true, false, 2}},
        {53, {3, true, false, 2}},  {54, {3, true, false, 2}},  {85, {4, false, true, 2}},
        {86, {4, false, false, 2}}, {87, {4, false, false, 2}}, {88, {4, false, false, 2}},
        {89, {4, false, false, 2}}, {91, {4, false, true, 5}},  {94, {4, false, true, 5}},
        {92, {4, false, false, 5}}, {95, {4, false, false, 5}}, {80, {1, false, true, 5}},
        {215, {1, false, true, 5}}, {81, {1, false, false, 5}}, {216, {1, false, false, 5}},
        {60, {1, true, true, 5}},   {61, {1, true, false, 5}},  {70, {2, true, true, 5}},
        {71, {2, true, false, 5}},
    };
    return rules;
}

}  // namespace

const std::vector<ListDraw>& seriesdraws() {
    using H = const HorseRecord&;
    // The numbers are trigger day, race day and list length: the first row is drawn on day 22 for
    // day 30 with 20 places. The lambdas capture nothing, which lets them convert to the plain
    // function pointers serieslist takes.
    static const std::vector<ListDraw> draws = {
        serieslist(22, 30, 20, Filler::seriesadd, [](H h) { return h.gait == pacer && h.age == 3; }, bycareerprize,
                   "VR Classic Series"),
        serieslist(85, 92, 20, Filler::seriesadd, [](H h) { return h.gait == pacer && h.age == 2; }, bypoints,
                   "June Bugs"),
        serieslist(171, 186, 50, Filler::mainseriesadd, [](H h) { return h.gait == trotter && h.age >= 4; }, bypoints,
                   "KMR Trot Series"),
        serieslist(172, 187, 20, Filler::seriesadd, [](H h) { return h.gait == trotter && h.age == 2; }, bypoints,
                   "Baby Trot Series"),
        serieslist(173, 185, 20, Filler::seriesadd, [](H h) { return h.gait == trotter && h.age == 3; }, bypoints,
                   "Trot Series"),
    };
    return draws;
}

void qualifypacers(const std::filesystem::path& folder, World& world, bool writehorses, SeasonJobsResult& result) {
    constexpr int theday = 170;
    const int n = jobhorsecount(world);
    for (const PacingGroup& g : pacinggroups) {
        std::vector<int> work;
        for (int i = 1; i <= n; ++i) {
            const HorseRecord& h = world.horses[static_cast<std::size_t>(i)];
            if (!isfreeslot(h) && h.gait == pacer && h.age >= g.minage && h.age <= g.maxage) work.push_back(i);
        }
        // A stable sort keeps equal points in record order, so in a tie for the last place the
        // lower record number qualifies.
        std::stable_sort(work.begin(), work.end(), [&](int a, int b) {
            return world.horses[static_cast<std::size_t>(a)].points > world.horses[static_cast<std::size_t>(b)].points;
        });
        // The ranking is only ever cut, never lengthened. With 12 pacers for 20 places, work keeps
        // 12 entries and the last eight names stay empty.
        if (static_cast<int>(work.size()) > g.count) work.resize(static_cast<std::size_t>(g.count));
        std::vector<std::string> names(static_cast<std::size_t>(g.count), emptyqualifiername());
        for (std::size_t k = 0; k < work.size(); ++k) names[k] = world.horses[static_cast<std::size_t>(work[k])].name;
        // All three lists are written before any mark is set, so an exception here ends the job
        // with the marks and horse.dat as they were.
        writequalifiernames(folder, g.list, names);
        for (int i : work) {
            const HorseRecord& h = world.horses[static_cast<std::size_t>(i)];
            if (h.owner != playerstable) continue;
            appendnews(folder, seasonnewsline(theday, h, g.newstext));
            result.newsflag = 1;
        }
    }
    // Going backwards decides shared names: if a horse on list 3 and one on list 1 bear the same
    // name, both first get mark 3 and then both end with mark 1.
    for (auto g = pacinggroups.rbegin(); g != pacinggroups.rend(); ++g)
        markfromlist(folder, world, g->list, g->qualifiedmark, result);
    if (writehorses) {
        savehorses(folder, world);
        result.horseswritten = true;
    }
}

void fillpacingheats(const std::filesystem::path& folder, const World& world) {
    Entries heats = readentries(folder, pacingheatsday);
    struct Honour {
        int mark;
        const char* text;
    };
    static constexpr Honour honours[] = {
        {pacingseriesqualified, "Qualified for pacing series-"},
        {babypacerqualified, "Qualified for baby race series-"},
        {pacechampionshipqualified, "Qualified for KMR Championship-"},
    };
    // The groups' own slots, 1 to 9 in all, so that a horse found in one of them does not count as
    // posted elsewhere.
    std::vector<int> heatslots;
    for (const PacingGroup& g : pacinggroups)
        for (int k = 0; k < g.count / postsperrace; ++k) heatslots.push_back(g.firstheatslot + k);
    // The test for other races uses the entries as they were read, not the places this loop is
    // filling.
    const Entries posted = heats;
    std::map<int, int> counters;
    const int n = jobhorsecount(world);
    for (int i = 1; i <= n; ++i) {
        const HorseRecord& h = world.horses[static_cast<std::size_t>(i)];
        if (isfreeslot(h)) continue;
        for (const PacingGroup& g : pacinggroups) {
            // A horse holds a single mark and the marks of the groups differ, so at most one group
            // takes it.
            if (h.seriesentry != g.qualifiedmark) continue;
            // A qualifier posted in another race of the day keeps its honour but not a heat.
            const int c = postedelsewhere(posted, i, heatslots) ? 0 : ++counters[g.list];
            // Slots and places count from 1, the arrays from 0. For the group starting at slot 5,
            // the 13th qualifier gets index 5 - 1 + 12 / 10 = 5, which is slot 6, and post index
            // 12 % 10 = 2, the third post. Marks go by name, so shared names can push c above the
            // count; such horses are not placed.
            if (c >= 1 && c <= g.count)
                heats[static_cast<std::size_t>(g.firstheatslot - 1 + (c - 1) / postsperrace)]
                     [static_cast<std::size_t>((c - 1) % postsperrace)] = i;
            for (const Honour& honour : honours)
                if (honour.mark == g.qualifiedmark)
                    appendhonour(folder, padded(h.name, 20), honour.text + signednumber(world.state.theyear));
        }
    }
    writeentries(folder, pacingheatsday, heats);
}

void fillpacingfinals(const std::filesystem::path& folder, World& world, bool writehorses, SeasonJobsResult& result) {
    for (auto g = pacinggroups.rbegin(); g != pacinggroups.rend(); ++g)
        markfromlist(folder, world, g->list, g->finalistmark, result);
    // Saved before the entries are touched, so the new marks are kept even if reading or writing
    // the finals fails.
    if (writehorses) {
        savehorses(folder, world);
        result.horseswritten = true;
    }
    Entries finals = readentries(folder, pacingfinalsday);
    std::vector<int> finalslots;
    for (const PacingGroup& g : pacinggroups) finalslots.push_back(g.finalslot);
    const Entries posted = finals;
    std::map<int, int> counters;
    const int n = jobhorsecount(world);
    for (int i = 1; i <= n; ++i) {
        const HorseRecord& h = world.horses[static_cast<std::size_t>(i)];
        if (isfreeslot(h)) continue;
        for (const PacingGroup& g : pacinggroups) {
            // A finalist already posted in another race of the day (an invitation) is passed
            // over; the next finalist takes its place.
            if (h.seriesentry != g.finalistmark || postedelsewhere(posted, i, finalslots)) continue;
            // Counted only after the test above, so a finalist who is passed over uses up no post.
            // From the 11th on, finalists are counted but not placed.
            int c = ++counters[g.list];
            if (c <= postsperrace)
                finals[static_cast<std::size_t>(g.finalslot - 1)][static_cast<std::size_t>(c - 1)] = i;
        }
    }
    writeentries(folder, pacingfinalsday, finals);
}

// The pointer leads into a static table that is never changed, so it stays valid for the rest of
// the run.
const HeatListRule* heatlistrule(int code) {
    auto it = heatrules().find(code);
    return it == heatrules().end() ? nullptr : &it->second;
}

bool writeheatfinisher(const std::filesystem::path& folder, int code, int place, int recordnumber,
                       std::string_view name20) {
    const HeatListRule* rule = heatlistrule(code);
    // For code 50 places 1 and 2 are written and place 3 is not; for code 60 places 1 to 5 are.
    if (!rule || place < 1 || place > rule->places) return false;
    std::string line = rule->names ? qualifiernameline(name20) : qualifiernumberline(recordnumber);
    // Starting the list drops what it held, so the winner of the first heat must be written before
    // any other finisher of the group; a later call for that place would lose the lines already
    // added.
    if (rule->firstheat && place == 1)
        startqualifierlist(folder, rule->list, line);
    else
        appendqualifierlist(folder, rule->list, line);
    return true;
}

void clearheatlists(const std::filesystem::path& folder, int theday) {
    for (const auto& [code, rule] : heatrules()) {
        // One row per group is enough to remove its list. Several groups share a list, so the day
        // of the first heat decides whose turn it is.
        if (!rule.firstheat) continue;
        const RaceCodeInfo* info = racecodeinfo(code);
        if (info && info->day == theday) removequalifierlist(folder, rule.list);
    }
}

}  // namespace trevalon
