// Each horse's history of this season and the last ("hse" / "pre" + name + ".ddd"), as the
// race settlement, the year end and the horse cards read them, and the honours file
// horseinfo.hif. A history that reads is written back line by line as the game writes it
// and must then write itself again unchanged.
#include "raceday/chartfiles.hpp"
#include "records/horsecard.hpp"
#include "data/statefiles.hpp"
#include "fuzzcommon.hpp"

namespace {

using namespace trevalon;

const std::string horse = "Fuzzy Dice";

std::string historybytes(const HorseHistory& h) {
    std::string out = h.nameline + "\r\n";
    for (const HistoryLine& l : h.lines) out += historyline(l.racetitle, l.values, l.day, l.race);
    return out;
}

void history(bool previous, std::string_view bytes) {
    const fs::path& f = fuzz::folder();
    const fs::path file = f / (previous ? previoushistoryfilename(horse) : historyfilename(horse));
    fuzz::putfile(file, bytes);
    HorseHistory partial;
    const bool whole = fuzz::reads([&] { readhistoryfile(file, partial); });
    for (const auto* m : {&horsecardthisyear, &horsecardlastyear, &ownerscardthisyear, &ownerscardlastyear}) {
        HistoryRows rows = readhistoryrows(file, *m);
        fuzz::check(rows.rowday.size() == rows.size() && rows.rowrace.size() == rows.size() &&
                        rows.List17.size() == rows.size(),
                    "history lists of unequal lengths");
        fuzz::check(rows.size() <= partial.lines.size(), "more history rows than lines read");
    }
    HorseHistory h;
    fuzz::check(fuzz::reads([&] { h = previous ? readprevioushistory(f, horse) : readhistory(f, horse); }) == whole,
                "the two history readers disagree");
    if (!whole) return;
    fuzz::check(h == partial, "the two history readers read differently");
    // A name line that holds a line end cannot be: splitlines took it apart.
    fuzz::putfile(file, historybytes(h));
    HorseHistory once;
    if (!fuzz::reads([&] { once = readhistoryfile(file); })) fuzz::fault("a history that read did not read back");
    fuzz::check(once.lines.size() == h.lines.size(), "the history read back has other lines");
    fuzz::putfile(file, historybytes(once));
    fuzz::check(readhistoryfile(file) == once, "the history does not write itself back unchanged");
    if (!previous) {
        // The year end's copy: this season's lines become last season's.
        if (fuzz::reads([&] { keepprevioushistory(f, horse); }))
            fuzz::check(readprevioushistory(f, horse) == once, "last season's history is not this season's");
    }
}

void honours(std::string_view bytes, std::string_view name) {
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / files::honours, bytes);
    std::vector<std::string> lines;
    const bool read = fuzz::reads([&] { lines = readhonours(f, name); });
    std::vector<std::string> awards = readawards(f, name);
    fuzz::check(read ? awards == lines : awards.empty(), "the horse card's awards are not the honours read");
    if (!read) return;
    // A new honour goes in at the end and is found there.
    appendhonour(f, std::string(name), "Fuzzed Honour Of The Year");
    std::vector<std::string> more = readhonours(f, name);
    fuzz::check(more.size() >= lines.size(), "an honour appended lost one");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    fuzz::clear();
    switch (in.pick % 4) {
    case 0: history(false, in.bytes); break;
    case 1: history(true, in.bytes); break;
    case 2: honours(in.bytes, horse); break;
    default: honours(in.bytes, in.bytes.substr(0, std::min<std::size_t>(in.bytes.size(), 20))); break;
    }
    return 0;
}
