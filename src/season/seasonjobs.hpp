#pragma once
// The jobs fixed to days of the season that the hub's start-up runs on every load on their
// day: invitations, series lists, the pacing qualifiers, heats and finals, the copies of the
// heat finishers into their finals.
#include "season/invitations.hpp"
#include "season/world.hpp"

#include <filesystem>

namespace trevalon {

// Runs the jobs whose trigger day is `theday`, in their fixed order (on day 93 the day-100
// invitation before the copy into day 99), on the horses the hub has just loaded. The jobs
// draw nothing at random. On days 170 and 191 the marks are set in `world` and horse.dat is
// written back only when `horsesreadwhole` (a horse.dat read short is never written over).
// Reads on past every failure: a job whose step fails leaves what it already wrote, the
// failure is noted in the result and the next job runs. A day without jobs changes no file.
SeasonJobsResult runseasonjobs(const std::filesystem::path& folder, World& world, int theday, bool horsesreadwhole);

}  // namespace trevalon
