/*
 * Writes and reads the race charts, the horses' history files and the small file that carries a
 * chosen day and race. Chart and history lines share one layout, a name or title followed by the
 * same twenty values, so one pair of helpers writes and reads both; a history line adds the day
 * and race of its chart. A chart or history file is first started, which replaces any old one, and
 * then grows by appended lines. Reading splits the file into lines and parses each on its own, so
 * an error can name the line.
 */
#include "raceday/chartfiles.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

#include <climits>

namespace trevalon {

namespace {

// Used for the name column and inside the history file names alike; another width would no longer
// find the files already written.
constexpr std::size_t namewidth = 20;

// Each value brings its own comma in front, so the caller writes the first item bare. The order, 1
// post, 5 positions, 5 lengths, 5 times and 4 lanes, must match readvalues, as nothing in the line
// says which value is which.
void writevalues(ItemWriter& w, const RaceValues& v) {
    w.text(",").number(v.postpos);
    for (int pos : {v.fqpos, v.sqpos, v.tqpos, v.strpos, v.finpos}) w.text(",").number(pos);
    for (double len : {v.fqbehind, v.sqbehind, v.tqbehind, v.strbehind, v.finmargin}) w.text(",").real(len);
    for (const std::string* t : {&v.fqtime, &v.sqtime, &v.tqtime, &v.strtime, &v.fintime}) w.text(",").text(*t);
    for (int lane : {v.fqlane, v.sqlane, v.tqlane, v.strlane}) w.text(",").number(lane);
}

// The range is checked before the cast, so `lo` and `hi` must themselves fit an int.
int smallnumber(ItemReader& r, std::int64_t lo, std::int64_t hi) { return static_cast<int>(r.number(lo, hi)); }

// The twenty values, the name or title before them already taken.
RaceValues readvalues(ItemReader& r) {
    RaceValues v;
    // Orders and posts never exceed the field; 0 is a call a runner never reached.
    v.postpos = smallnumber(r, 0, postsperrace);
    for (int* pos : {&v.fqpos, &v.sqpos, &v.tqpos, &v.strpos, &v.finpos}) *pos = smallnumber(r, 0, postsperrace);
    for (double* len : {&v.fqbehind, &v.sqbehind, &v.tqbehind, &v.strbehind, &v.finmargin}) *len = r.real();
    for (std::string* t : {&v.fqtime, &v.sqtime, &v.tqtime, &v.strtime, &v.fintime}) *t = r.text();
    // Lanes are held only to what an int can store.
    for (int* lane : {&v.fqlane, &v.sqlane, &v.tqlane, &v.strlane}) *lane = smallnumber(r, INT_MIN, INT_MAX);
    return v;
}

bool blankline(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Reads one line's items on their own, so that a short line is reported as such instead of
// borrowing the items of the next one.
template <typename Parse>
auto parseline(const std::string& line, const std::string& filename, std::size_t lineno, Parse parse) {
    // Gives `parse` a reader that ends with this line. Items beyond those `parse` takes are
    // ignored without an error.
    ItemReader r(line, filename);
    try {
        return parse(r);
    } catch (const FileError& e) {
        // The comparison relies on the exact wording ItemReader throws; if that text changes
        // there, it must change here too.
        throw FileError(filename, "line " + std::to_string(lineno) + ": " +
                                      (e.reason() == "the file ends too early" ? "the line is short" : e.reason()));
    }
}

// The padding stays in the file name: "Ace" gives "hse", "Ace", 17 blanks and ".ddd". Names that
// agree in their first 20 characters therefore share a file, and characters past the 20th are not
// checked.
std::string safehorsefilename(std::string_view stem, std::string_view horsename) {
    std::string name = padded(horsename, namewidth);
    // Taken as unsigned so that accented letters, bytes from 0x80 up, do not count as negative and
    // fall under the control character test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            throw FileError(std::string(stem) + name + ".ddd",
                            "a horse name that holds a path separator or a control character cannot name a file");
    }
    return std::string(stem) + name + ".ddd";
}

}  // namespace

// ---- Race chart ----

std::string chartfilename(int day, int race) { return "results" + signednumber(day) + signednumber(race) + ".ddd"; }

std::string chartline(std::string_view name, const RaceValues& values) {
    ItemWriter w;
    w.text(padded(name, namewidth));
    writevalues(w, values);
    w.endline();
    return w.bytes();
}

// Empties a chart left from an earlier run of the same day and race; otherwise the new lines would
// follow the old ones.
void startchartfile(const fs::path& folder, int day, int race) {
    writefileatomic(folder / chartfilename(day, race), "");
}

void appendchartline(const fs::path& folder, int day, int race, std::string_view name, const RaceValues& values) {
    appendtofile(folder / chartfilename(day, race), chartline(name, values));
}

std::vector<ChartLine> readchartfile(const fs::path& folder, int day, int race) {
    const std::string filename = chartfilename(day, race);
    std::vector<std::string> lines = splitlines(readwholefile(folder / filename));
    std::vector<ChartLine> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (blankline(lines[i])) continue;
        // The line number counts from 1 and includes skipped blank lines, so it matches what a
        // text editor shows.
        out.push_back(parseline(lines[i], filename, i + 1, [](ItemReader& r) {
            ChartLine c;
            // Still carries the blanks that padded the name to 20 characters.
            c.name = r.text();
            c.values = readvalues(r);
            return c;
        }));
    }
    return out;
}

// ---- Horse history ----

std::string historyfilename(std::string_view horsename) { return safehorsefilename("hse", horsename); }

std::string previoushistoryfilename(std::string_view horsename) { return safehorsefilename("pre", horsename); }

// The title is written as it is, neither padded nor cut. It must not hold a comma, which would end
// the title early on reading and shift every value after it.
std::string historyline(std::string_view racetitle, const RaceValues& values, int day, int race) {
    ItemWriter w;
    w.text(racetitle);
    writevalues(w, values);
    w.text(",").number(day).text(",").number(race).endline();
    return w.bytes();
}

// The padded name becomes the first line, which readhistoryfile takes as the name line and never
// parses as a race.
void starthistoryfile(const fs::path& folder, std::string_view horsename) {
    const std::string filename = historyfilename(horsename);
    writefileatomic(folder / filename, ItemWriter().textline(padded(horsename, namewidth)).bytes());
}

void appendhistoryline(const fs::path& folder, std::string_view horsename, std::string_view racetitle,
                       const RaceValues& values, int day, int race) {
    appendtofile(folder / historyfilename(horsename), historyline(racetitle, values, day, race));
}

HorseHistory readhistoryfile(const fs::path& file) {
    HorseHistory out;
    readhistoryfile(file, out);
    return out;
}

// Lines parsed before a failing one stay in `out`, since each is added only once it is complete.
void readhistoryfile(const fs::path& file, HorseHistory& out) {
    // Cleared before the file is opened, so a failed read cannot leave another horse's history in
    // `out`.
    out = HorseHistory{};
    const std::string filename = file.filename().string();
    std::vector<std::string> lines = splitlines(readwholefile(file));
    // An empty file is no error; it gives a history without name or lines.
    if (lines.empty()) return;
    out.nameline = lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (blankline(lines[i])) continue;
        out.lines.push_back(parseline(lines[i], filename, i + 1, [](ItemReader& r) {
            HistoryLine h;
            h.racetitle = r.text();
            h.values = readvalues(r);
            // These two name the chart a click on the line opens.
            h.day = smallnumber(r, 1, calendardays);
            h.race = smallnumber(r, 1, racesperday);
            return h;
        }));
    }
}

HorseHistory readhistory(const fs::path& folder, std::string_view horsename) {
    return readhistoryfile(folder / historyfilename(horsename));
}

HorseHistory readprevioushistory(const fs::path& folder, std::string_view horsename) {
    return readhistoryfile(folder / previoushistoryfilename(horsename));
}

// Replaces any earlier previous file with the current history and then starts the current one
// afresh. The copy must be written first: if reading or writing it throws, the current file has
// not been touched yet.
void keepprevioushistory(const fs::path& folder, std::string_view horsename) {
    const std::string current = historyfilename(horsename);
    const std::string previous = previoushistoryfilename(horsename);
    ItemWriter copy;
    // Copied line by line, so every line ends in CR LF in the copy even where the source had LF
    // alone.
    for (const std::string& line : splitlines(readwholefile(folder / current))) copy.textline(line);
    writefileatomic(folder / previous, copy.bytes());
    starthistoryfile(folder, horsename);
}

// ---- Chart selector ----

void writetransfer(const fs::path& folder, int day, int race) {
    writefileatomic(folder / files::transfer, ItemWriter().numberline(day).numberline(race).bytes());
}

// Takes day, then race, in the order writetransfer puts them. Writing does not check the two
// numbers; a value out of range is only refused here.
ChartChoice readtransfer(const fs::path& folder) {
    ItemReader r(readwholefile(folder / files::transfer), files::transfer);
    ChartChoice c;
    c.chartday = static_cast<int>(r.number(1, calendardays));
    c.chartrace = static_cast<int>(r.number(1, racesperday));
    return c;
}

}  // namespace trevalon
