/*
 * Loads a folder's season state, horses, trainers and stables into a TestTrack, then runs the
 * chosen horse against the clock. loadtesttrack has to succeed first, because testrun indexes the
 * vectors with the record numbers settled there. testrun charges the player's stable, draws a time
 * through trialtime, writes the stable records back as one commit and leaves its texts in the
 * labels.
 */
#include "stable/testtrack.hpp"

#include "data/passfile.hpp"
#include "records/horsecard.hpp"
#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

namespace trevalon {

void loadtesttrack(TestTrack& t, const fs::path& folder, int horserecord) {
    // A fresh window on the folder: nothing of an earlier load may linger.
    TestTrack fresh;
    // The argument may be t.folder itself: the path is copied into fresh before t is overwritten,
    // and t then holds the same path again.
    fresh.folder = folder;
    t = std::move(fresh);
    t.state = readstatefile(folder);
    t.passname = readpasshorse(folder);
    t.horses = loadrecords<HorseRecord>(folder / files::horses, t.state.numhorses);
    t.whichhorse = findcardhorse(t.horses, t.passname, horserecord);
    // A vacated slot is no horse: it never runs and is never charged for.
    if (t.whichhorse != 0 && isfreeslot(t.horses[static_cast<std::size_t>(t.whichhorse)])) t.whichhorse = 0;
    t.trainers = loadrecords<TrainerRecord>(folder / files::trainers, t.state.numtrainers);
    t.stables = loadrecords<StableRecord>(folder / files::stables, t.state.numstables);
    // testrun indexes stables with playerstable and no check of its own, so too small a count has
    // to stop the load here.
    if (t.state.numstables < playerstable) throw FileError(files::stables, "holds no stable of the player");
    t.Label1 = rtrimmed(t.passname);
}

TrialTime trialtime(const HorseRecord& h, Rng& rng) {
    // Class 80, acceleration 45, speed 60, stamina 49 and gait 1 give 115 - 80 = 35, then +1, +1
    // and +3 make 40, so the draw ends at 40 to 42 seconds.
    std::int64_t s = 115 - static_cast<std::int64_t>(h.raceclass);
    if (h.acceleration < 50) ++s;
    if (h.speed < 50) ++s;
    if (h.stamina < 50) ++s;
    if (h.gait == 1) s += 3;
    s += rng.uniform(0, 2);
    TrialTime t;
    t.seconds = static_cast<int>(s);
    t.fifths = rng.uniform(0, 4);
    return t;
}

std::string accelerationsentence(int a) {
    // The first threshold met wins, so the tests must run from high to low: 60 misses 61 and takes
    // the sentence for 55. The closing blank separates this text from the speed sentence joined on
    // behind it.
    if (a >= 90) return "He is very quick out and could set the pace in just about any race. ";
    if (a >= 80) return "He has great acceleration when starting. ";
    if (a >= 70) return "His acceleration is very good. ";
    if (a >= 61) return "Acceleration is pretty good when starting the race. ";
    if (a >= 55) return "His acceleration isn't bad to start but could use some focus in that area. ";
    if (a >= 50) return "His ability to accelerate isn't a major concern but may be looked at ";
    if (a >= 40) return "Acceleration isn't as good as it can be but not a serious matter. ";
    if (a >= 30) return "He needs some work on his starting acceleration. ";
    if (a >= 20) return "He just doesn't seem to want to run early in the race. ";
    return "His accelerations is horrible.  Needs some work there. ";
}

std::string speedsentence(int s) {
    if (s >= 90) return "Overall speed is impressive.  I doubt there are many faster horses out there. ";
    if (s >= 80) return "Speed is great.  Moves like the wind and should win some big races. ";
    if (s >= 70) return "Has some fast legs, and moves very well.  No problems there. ";
    if (s >= 62) return "Speed is definately an asset. Can really move. ";
    if (s >= 54) return "Has some speed. Not going to overrun everyone, but not bad. ";
    if (s >= 45) return "There is some potential for speed but not a trail blazer. ";
    if (s >= 40) return "The speed is a concern.  Not really legging it out like it could. ";
    if (s >= 35)
        return "Speed is questionable.  Doesn't move well in the straights and will need to rely on the driver to "
               "help. ";
    if (s >= 30) return "The driver will have to position this horse well, not a lot of speed to work with. ";
    if (s >= 25) return "Slow. Not a good thing with this one. Will need a lot of work. ";
    return "Just too slow.  Not sure much of a future is present. ";
}

std::string testrun(TestTrack& t, Rng& rng) {
    if (t.whichhorse < 1 || t.whichhorse >= static_cast<int>(t.horses.size())) return {};
    const HorseRecord& h = t.horses[static_cast<std::size_t>(t.whichhorse)];
    StableRecord& own = t.stables[playerstable];
    FileCommit step(t.folder);
    std::string note;
    if (own.practicetrack <= 0) {
        // Widened to 64 bits and clamped, so a figure at the 32-bit limit stays there instead of
        // wrapping. Cash is not checked first: 150 becomes -50 and the horse still runs.
        own.cash = clamp32(static_cast<std::int64_t>(own.cash) - testruncost);
        own.extraexpenses = clamp32(static_cast<std::int64_t>(own.extraexpenses) + testruncost);
        note = testruncostnote;
    }
    const TrialTime time = trialtime(h, rng);
    t.Label3 = besttimetext(time.seconds, time.fifths);
    saverecords(t.folder / files::stables, t.stables, t.state.numstables);
    step.commit();
    // Built from the record alone, not from the time drawn, so the same horse gets the same
    // comments at every run.
    t.Label5 = "Trainer comments - " + accelerationsentence(h.acceleration) + speedsentence(h.speed);
    return testrunmessage + note;
}

}  // namespace trevalon
