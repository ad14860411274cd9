// The race day's progress raceday.ddd, read by the raceway and the hub at every start.
#include "data/statefiles.hpp"
#include "fuzzcommon.hpp"

// Holds both readers of the progress file to one verdict on the same bytes, then checks that the
// progress survives a write and a reread.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trevalon;
    fuzz::clear();
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / racedayprogressfile, std::string_view(reinterpret_cast<const char*>(data), size));
    std::optional<RaceDayProgress> p;
    const bool read = fuzz::reads([&] { p = readracedayprogress(f); });
    SeasonState s;
    s.theday = 5;
    s.theyear = 2001;
    // racedaybegun must refuse exactly the bytes readracedayprogress refuses; its answer for this
    // day is ignored.
    fuzz::check(fuzz::reads([&] { (void)racedaybegun(f, s); }) == read, "racedaybegun reads otherwise");
    if (!read) return 0;
    // The file was just put there, so an empty optional is a fault; the check also guards the *p
    // below.
    fuzz::check(p.has_value(), "a file that stands read as none");
    writeracedayprogress(f, *p);
    fuzz::check(readracedayprogress(f) == p, "raceday.ddd reads back differently");
    return 0;
}
