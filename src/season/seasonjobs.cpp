/*
 * Matches the day against the trigger of each list draw, pacing step and finisher copy, and runs
 * the matches on one shared World, gathering news, marks and failures in one result. The marks
 * that qualifypacers sets on day 170 are what the heats of day 183 are filled from, so the jobs
 * build on each other across days.
 */
#include "season/seasonjobs.hpp"

#include "season/series.hpp"

namespace trevalon {

namespace {
constexpr int qualifyday = 170;
constexpr int pacingheatsfillday = 183;
constexpr int pacingfinalsfillday = 191;
}  // namespace

SeasonJobsResult runseasonjobs(const std::filesystem::path& folder, World& world, int theday, bool horsesreadwhole) {
    SeasonJobsResult result;
    // Only a FileError is caught here; any other exception leaves runseasonjobs, and the jobs
    // after it do not run.
    auto attempt = [&](auto&& job) {
        try {
            job();
        } catch (const FileError& e) {
            result.failures.push_back(e);
        }
    };
    for (const ListDraw& d : invitationdraws())
        if (d.trigger == theday) attempt([&] { drawlist(folder, world, d, result); });
    for (const ListDraw& d : seriesdraws())
        if (d.trigger == theday) attempt([&] { drawlist(folder, world, d, result); });
    if (theday == qualifyday) attempt([&] { qualifypacers(folder, world, horsesreadwhole, result); });
    if (theday == pacingheatsfillday) attempt([&] { fillpacingheats(folder, world); });
    if (theday == pacingfinalsfillday) attempt([&] { fillpacingfinals(folder, world, horsesreadwhole, result); });
    for (const FinisherCopy& c : finishercopies())
        if (c.trigger == theday) attempt([&] { copyfinishers(folder, world, c); });
    // Last: a copy of the day may still need the list that today's heats start afresh.
    attempt([&] { clearheatlists(folder, theday); });
    return result;
}

}  // namespace trevalon
