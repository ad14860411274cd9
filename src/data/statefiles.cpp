/*
 * Loads and saves the small text files of a season folder, such as the season state, race cards,
 * entries, honours, paper and record book. A read takes the whole file into an ItemReader and
 * pulls its items in a fixed order, while most writes build the full text in an ItemWriter and
 * replace the file through writefileatomic. Honours and paper are the exception: a header call
 * starts the file afresh and later calls append to it. The files hold no field names, so a reader
 * and its writer must list the same items in the same order.
 */
#include "data/statefiles.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

namespace trevalon {

namespace {

ItemReader openitems(const fs::path& file) { return ItemReader(readwholefile(file), file.filename().string()); }

// Holds a number to the signed 16-bit range, for values that have no tighter limit of their own.
int smallnumber(ItemReader& r) { return static_cast<int>(r.number(-32768, 32767)); }

// Replaces the whole file in one step. Only the season state passes sync as true; the other files
// take the default.
void writeitems(const fs::path& file, const ItemWriter& w, bool sync = false) { writefileatomic(file, w.bytes(), sync); }

// A text that is read back as one item must not hold a comma or a line end: it would be read
// as two items and shift every later line of its file. Refused before anything is written.
void checkitemtext(const fs::path& file, std::string_view text, const char* what) {
    if (text.find_first_of(",\r\n") != std::string_view::npos)
        throw FileError(file.filename().string(), std::string("the ") + what + " \"" + std::string(text) +
                                                      "\" holds a comma or a line break");
}

}  // namespace

SeasonState readstatefile(const fs::path& folder) {
    SeasonState s;
    readstatefile(folder, s);
    return s;
}

// Assigns the fields straight into the caller's object in file order, so an exception part way
// leaves the fields read before it already changed.
void readstatefile(const fs::path& folder, SeasonState& s) {
    ItemReader r = openitems(folder / files::state);
    // The counts size every record load and the day picks the files of the day, so each is
    // held to what the game can hold; the name counters only need to be positions.
    s.theday = static_cast<int>(r.number(1, yearendday));
    s.theyear = static_cast<int>(r.number(2001, 32767));  // season k of history.dat is 2000 + k
    s.stablename = r.text();
    s.numhorses = static_cast<int>(r.number(0, maxhorses));
    s.numtrainers = static_cast<int>(r.number(0, maxtrainers));
    s.numstables = static_cast<int>(r.number(0, maxstables));
    s.numdrivers = static_cast<int>(r.number(0, maxdrivers));
    s.fnamesused = static_cast<int>(r.number(0, 32767));
    s.mnamesused = static_cast<int>(r.number(0, 32767));
    s.bnamesused = static_cast<int>(r.number(0, 32767));
}

// The stable name is checked first, so a refused name leaves the previous state file as it was.
// The item order must mirror readstatefile: day, year, stable name, four counts, three name
// counters.
void writestatefile(const fs::path& folder, const SeasonState& s) {
    checkitemtext(folder / files::state, s.stablename, "stable name");
    ItemWriter w;
    w.numberline(s.theday).numberline(s.theyear).textline(s.stablename);
    w.numberline(s.numhorses).numberline(s.numtrainers).numberline(s.numstables).numberline(s.numdrivers);
    w.numberline(s.fnamesused).numberline(s.mnamesused).numberline(s.bnamesused);
    writeitems(folder / files::state, w, true);
}

// Accepts 0 to maxretired; writeretiredcount stores its argument unchecked, so the caller has to
// keep the count in that range.
int readretiredcount(const fs::path& folder) {
    ItemReader r = openitems(folder / files::retiredcount);
    return static_cast<int>(r.number(0, maxretired));
}

void writeretiredcount(const fs::path& folder, int count) {
    writeitems(folder / files::retiredcount, ItemWriter().numberline(count));
}

// The files of a day are told apart by prefix and extension alone, so readers and writers must
// both build the name here to reach the same file.
std::string racecardname(int day) { return numberedname("day", day, ".scd"); }
std::string entryname(int day) { return numberedname("sked", day, ".scd"); }
std::string invitelistname(int day) { return numberedname("invite", day, ".ddd"); }
std::string serieslistname(int day) { return numberedname("series", day, ".ddd"); }

RaceCard readracecard(const fs::path& folder, int day) {
    RaceCard card{};
    readracecard(folder, day, card);
    return card;
}

// Takes exactly as many codes as RaceCard has elements and asks for nothing after them.
void readracecard(const fs::path& folder, int day, RaceCard& card) {
    ItemReader r = openitems(folder / racecardname(day));
    for (int& code : card) code = smallnumber(r);
}

void writeracecard(const fs::path& folder, int day, const std::vector<int>& codes) {
    // A card holds one or two codes per race, so with 12 races a day a list of 12 or 24 passes and
    // one of 13 throws. The check comes before the write, so an existing card survives a refusal.
    if (codes.size() != racesperday && codes.size() != 2 * racesperday)
        throw FileError(racecardname(day), "a card of " + std::to_string(codes.size()) + " codes, 12 or 24 expected");
    ItemWriter w;
    for (int c : codes) w.numberline(c);
    writeitems(folder / racecardname(day), w);
}

Entries readentries(const fs::path& folder, int day, int highest) {
    Entries e{};
    readentries(folder, day, e, highest);
    return e;
}

// Reads race by race and, within a race, post by post, the order in which writeentries lays them
// down. The caller sets highest, the largest number a post may hold; 0 is accepted too.
void readentries(const fs::path& folder, int day, Entries& e, int highest) {
    ItemReader r = openitems(folder / entryname(day));
    for (auto& race : e)
        for (int& post : race) post = static_cast<int>(r.number(0, highest));
}

void writeentries(const fs::path& folder, int day, const Entries& e) {
    ItemWriter w;
    for (const auto& race : e)
        for (int post : race) w.numberline(post);
    writeitems(folder / entryname(day), w);
}

// The file does not store its own length, so the caller must know the count: asked for 3 numbers
// from a file of 5, it returns the first 3.
std::vector<int> readnumberlist(const fs::path& file, int count, int highest) {
    ItemReader r = openitems(file);
    // A negative count would turn into a huge size when converted to std::size_t, so it is treated
    // as 0 and gives an empty list.
    std::vector<int> out(static_cast<std::size_t>(count < 0 ? 0 : count));
    for (int& n : out) n = static_cast<int>(r.number(0, highest));
    return out;
}

void writenumberlist(const fs::path& file, const std::vector<int>& numbers) {
    ItemWriter w;
    for (int n : numbers) w.numberline(n);
    writeitems(file, w);
}

// Replaces the file with this single item, so honours already collected are dropped.
void writehonoursheader(const fs::path& folder) { writeitems(folder / files::honours, ItemWriter().textline("HIF")); }

// Adds two lines per honour, the name padded to 20 characters and then the honour text;
// readhonours relies on that pairing.
void appendhonour(const fs::path& folder, std::string_view name20, std::string_view honourline) {
    ItemWriter w;
    w.textline(padded(name20, 20)).textline(honourline);
    appendtofile(folder / files::honours, w.bytes());
}

// Both sides are trimmed before comparing, so the padding of the stored name does not matter.
// Honours come back in file order, and a name that occurs several times yields one line for each
// occurrence.
std::vector<std::string> readhonours(const fs::path& folder, std::string_view name) {
    ItemReader r = openitems(folder / files::honours);
    const std::string wanted = trimmed(name);
    std::vector<std::string> out;
    // Item by item from the top, the header included: a text that matches the name is
    // followed by its honour line, read whole so that it keeps any comma.
    while (!r.atend()) {
        // The second end test covers a matching name that is the last item in the file: it has no
        // honour line, so nothing is added.
        if (trimmed(r.text()) == wanted && !r.atend()) out.push_back(r.line());
    }
    return out;
}

void writepaperheader(const fs::path& folder, std::string_view header) {
    writeitems(folder / files::paper, ItemWriter().textline(header));
}

// Puts an empty line ahead of the text to set the item apart; appendpaperline adds its line
// directly under the previous one.
void appendnews(const fs::path& folder, std::string_view line) {
    ItemWriter w;
    w.textline("").textline(line);
    appendtofile(folder / files::paper, w.bytes());
}

void appendpaperline(const fs::path& folder, std::string_view line) {
    appendtofile(folder / files::paper, ItemWriter().textline(line).bytes());
}

// Splits the text into lines instead of items, so a comma in a news line does not break it up.
std::vector<std::string> readpaperlines(const fs::path& folder) { return splitlines(readwholefile(folder / files::paper)); }

RecordBook readrecordbook(const fs::path& folder) {
    ItemReader r = openitems(folder / files::recordbook);
    RecordBook b;
    // Pacer first, then trotter, six items each. writerecordbook walks the same pair in the same
    // order; swapping it in one place would exchange the two records.
    for (RecordHolder* h : {&b.pacer, &b.trotter}) {
        h->name = r.text();
        h->time = smallnumber(r);
        h->fifths = smallnumber(r);
        h->day = smallnumber(r);
        h->year = smallnumber(r);
        h->race = r.text();
    }
    return b;
}

// The texts of both holders are checked before any output is built, so a bad trotter entry cannot
// leave a book with only the pacer updated.
void writerecordbook(const fs::path& folder, const RecordBook& b) {
    const fs::path file = folder / files::recordbook;
    for (const RecordHolder* h : {&b.pacer, &b.trotter}) {
        checkitemtext(file, h->name, "record holder");
        checkitemtext(file, h->race, "race title");
    }
    ItemWriter w;
    for (const RecordHolder* h : {&b.pacer, &b.trotter})
        w.textline(h->name).numberline(h->time).numberline(h->fifths).numberline(h->day).numberline(h->year).textline(h->race);
    writeitems(folder / files::recordbook, w);
}

int readswitch(const fs::path& file) {
    ItemReader r = openitems(file);
    return smallnumber(r);
}

void writeswitch(const fs::path& file, int value) { writeitems(file, ItemWriter().numberline(value)); }

// A missing file is a normal answer, returned as nullopt, while a file that exists must hold
// values within the ranges below.
std::optional<RaceDayProgress> readracedayprogress(const fs::path& folder) {
    const fs::path file = folder / racedayprogressfile;
    if (!fileexists(file)) return std::nullopt;
    ItemReader r = openitems(file);
    RaceDayProgress p;
    p.day = static_cast<int>(r.number(1, lastraceday));
    p.year = static_cast<int>(r.number(2001, 99999));
    p.lastrace = static_cast<int>(r.number(0, racesperday));
    for (bool& shown : p.viewpast) shown = r.number(0, 1) == 1;
    return p;
}

void writeracedayprogress(const fs::path& folder, const RaceDayProgress& progress) {
    ItemWriter w;
    w.numberline(progress.day).numberline(progress.year).numberline(progress.lastrace);
    for (bool shown : progress.viewpast) w.numberline(shown ? 1 : 0);
    writeitems(folder / racedayprogressfile, w);
}

// Day and year must both match, so progress left from day 5 of 2003 does not count on day 5 of
// 2004. A lastrace of 0 means no race has been run yet, which is not begun either.
bool racedaybegun(const fs::path& folder, const SeasonState& state) {
    const auto p = readracedayprogress(folder);
    return p && p->day == state.theday && p->year == state.theyear && p->lastrace > 0;
}

void writemoneyfile(const fs::path& folder) {
    ItemWriter w;
    for (int i = 0; i < 100; ++i) w.numberline(10000000);
    writeitems(folder / files::money, w);
}

// Expects the 100 entries that writemoneyfile lays down, and keeps them as 64-bit values.
std::vector<std::int64_t> readmoneyfile(const fs::path& folder) {
    ItemReader r = openitems(folder / files::money);
    std::vector<std::int64_t> out(100);
    for (auto& v : out) v = r.number();
    return out;
}

std::vector<std::string> readnamelist(const fs::path& file, int count) {
    ItemReader r = openitems(file);
    std::vector<std::string> out;
    // The loop already does nothing for a negative count, but reserve would throw on the huge size
    // it converts to, hence the clamp to 0.
    out.reserve(static_cast<std::size_t>(count < 0 ? 0 : count));
    for (int i = 0; i < count; ++i) out.push_back(r.text());
    return out;
}

}  // namespace trevalon
