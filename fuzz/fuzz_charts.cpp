// The race charts "results D R.ddd" and the chart selector transfer.ddd. A chart that reads
// is written back line by line as the raceway writes it; that must read to a chart which
// writes itself again unchanged (names are cut to their 20 characters and lengths to seven
// digits on the way, so the first write-back may round).
#include "data/gamefiles.hpp"
#include "raceday/chartfiles.hpp"
#include "fuzzcommon.hpp"

namespace {

using namespace trevalon;

std::vector<ChartLine> writeback(const fs::path& f, int day, int race, const std::vector<ChartLine>& chart) {
    startchartfile(f, day, race);
    for (const ChartLine& c : chart) appendchartline(f, day, race, c.name, c.values);
    return readchartfile(f, day, race);
}

void chart(int day, int race, std::string_view bytes) {
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / chartfilename(day, race), bytes);
    std::vector<ChartLine> read;
    if (!fuzz::reads([&] { read = readchartfile(f, day, race); })) return;
    std::vector<ChartLine> once;
    // A name the writer cannot write as one item (it cannot hold a comma or a line end as read).
    if (!fuzz::reads([&] { once = writeback(f, day, race, read); })) fuzz::fault("a chart that read did not read back");
    fuzz::check(once.size() == read.size(), "the chart read back has other lines");
    for (std::size_t i = 0; i < read.size(); ++i) {
        fuzz::check(once[i].values.finpos == read[i].values.finpos && once[i].values.postpos == read[i].values.postpos &&
                        once[i].values.fintime == read[i].values.fintime && once[i].values.strlane == read[i].values.strlane,
                    "a chart line's values changed on the way back");
    }
    fuzz::check(writeback(f, day, race, once) == once, "the chart does not write itself back unchanged");
}

void transfer(std::string_view bytes) {
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / files::transfer, bytes);
    ChartChoice c;
    if (!fuzz::reads([&] { c = readtransfer(f); })) return;
    writetransfer(f, c.chartday, c.chartrace);
    fuzz::check(readtransfer(f) == c, "transfer.ddd reads back differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    fuzz::clear();
    if (in.pick & 1)
        transfer(in.bytes);
    else
        chart(1 + (in.pick >> 1) % 198, 1 + (in.pick >> 1) % 12, in.bytes);
    return 0;
}
