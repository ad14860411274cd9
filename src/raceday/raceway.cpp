#include "raceday/raceway.hpp"

#include "data/passfile.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "raceday/chartfiles.hpp"
#include "raceday/dayend.hpp"
#include "raceday/settlement.hpp"
#include "season/racecodes.hpp"

#include <algorithm>
#include <cmath>

namespace trevalon {

namespace {

constexpr int startleft = 9120;
constexpr int starttop = 4200;

const HorseRecord& emptyhorse() {
    static const HorseRecord none;
    return none;
}

// The posts as the card shows them: a free slot left in an entry file is never posted, so
// it shows, and counts, as an empty post.
RacePosts cardposts(const Raceway& rw) {
    RacePosts posts = rw.raceentries;
    for (int& h : posts)
        if (!validhorse(rw.world, h) || isfreeslot(rw.world.horses[static_cast<std::size_t>(h)])) h = 0;
    return posts;
}

const HorseRecord& horseat(const Raceway& rw, int h) {
    return h > 0 ? rw.world.horses[static_cast<std::size_t>(h)] : emptyhorse();
}

// The card row of one post: owner, counts, prize and name.
void cardrow(Raceway& rw, int p, int h) {
    const auto i = static_cast<std::size_t>(p);
    const HorseRecord& rec = horseat(rw, h);
    const World& w = rw.world;
    if (rec.owner < 0 || rec.owner > w.state.numstables || static_cast<std::size_t>(rec.owner) >= w.stables.size())
        throw FileError(files::horses, "horse" + signednumber(h) + " has owner" + signednumber(rec.owner) +
                                           ", outside 0.." + std::to_string(w.state.numstables));
    static const StableRecord nostable;
    const StableRecord& owner = rec.owner > 0 ? w.stables[static_cast<std::size_t>(rec.owner)] : nostable;
    rw.theowner[i] = padded(owner.name, 25).substr(0, 13);
    rw.horraces[i] = std::to_string(rec.races);
    rw.horwins[i] = std::to_string(rec.wins);
    rw.horplace[i] = std::to_string(rec.places);
    rw.horshow[i] = std::to_string(rec.shows);
    rw.horprize[i] = formatmoney(rec.prize);
    rw.horseinrace[i] = padded(rec.name, 20);
}

// ---- The settlement's two halves, as the race hands them over --------------------------

// A runner as it crosses the line. With `chart` its chart line waits there for the race's end.
void payfinisher(Raceway& rw, const Race& race, const Finisher& f, PendingChart* chart) {
    const RaceSettlement settled =
        chart ? settle(rw.folder, rw.world, rw.book, race, f, *chart) : settle(rw.folder, rw.world, rw.book, race, f);
    if (!rw.Showhorses) rw.List1.push_back(settled.listline);
}

// The end of the race, once its last runner is in; the claims of a claiming race with the
// boxes the player ticked are settled here too.
void endrace(Raceway& rw, const Race& race, Rng& rng) {
    const EndOfRace end = endofrace(rw.folder, rw.world, race, rw.Claimhorse.ticked, rng, rw.Showhorses);
    rw.autoannounce = end.autoannounce;
    if (end.openpostrace) rw.chartwindow = true;
    if (end.lblviewpast >= 0 && end.lblviewpast < 12) rw.lblviewpast[static_cast<std::size_t>(end.lblviewpast)] = true;
}

// ---- runrace ---------------------------------------------------------------------------

// The race start as the window shows it. False when the race is not run (too few runners).
bool beginrace(Raceway& rw, Rng& rng) {
    rw.Label13 = trackcondition(rw.trackroll);
    RaceSetup setup;
    setup.day = rw.world.state.theday;
    setup.racenumber = rw.numrace;
    setup.racecode = rw.racecode[static_cast<std::size_t>(rw.numrace)];
    setup.entries = rw.raceentries;
    setup.trackroll = rw.trackroll;
    setup.highspeed = rw.Highspeed;
    rw.race = startrace(rw.world, setup, rng, rw.seeder);
    if (!rw.race) return false;

    const Race& race = *rw.race;
    rw.lblDay = daylabel(setup.day);
    rw.lblRace = racelabel(setup.racenumber);
    const bool shown = racewatched(rw);
    for (int p = 0; p < raceposts; ++p)
        rw.Shape1[static_cast<std::size_t>(p)].visible = shown && race.runner(p) != nullptr;
    rw.tote = ToteBoard{};
    for (const Runner& r : race.runners()) {
        cardrow(rw, r.post, r.horse);
        const int d = race.driverof()[static_cast<std::size_t>(r.post)];
        const bool known = d > 0 && static_cast<std::size_t>(d) < rw.world.drivers.size();
        rw.jockeyracing[static_cast<std::size_t>(r.post)] =
            known ? padded(rw.world.drivers[static_cast<std::size_t>(d)].name, 25) : std::string(25, ' ');
    }
    startclaimboxes(rw.Claimhorse, rw.world, setup.racecode, cardposts(rw));
    return true;
}

void applytick(Raceway& rw, Rng& rng, PendingChart* chart = nullptr) {
    Race& race = *rw.race;
    for (const Finisher& f : race.tick(rng)) payfinisher(rw, race, f, chart);
    rw.tote = race.tote();
    const auto dots = race.dots();
    for (std::size_t p = 0; p < dots.size(); ++p) {
        if (!dots[p].runner) continue;
        DotView& v = rw.Shape1[p];
        v.left = dots[p].left;
        v.top = dots[p].top;
        if (dots[p].finished) v.visible = false;
    }
}

void finishrace(Raceway& rw, Rng& rng) {
    endrace(rw, *rw.race, rng);
    RaceDayProgress done;
    done.day = rw.world.state.theday;
    done.year = rw.world.state.theyear;
    done.lastrace = rw.race->racenumber();
    done.viewpast = rw.lblviewpast;
    writeracedayprogress(rw.folder, done);
    rw.race.reset();
    if (rw.racecommit) {
        rw.racecommit->commit();
        rw.racecommit.reset();
    }
}

// Steps 6 to 8 of a press: the next race posted. True when the no-display chain goes on.
bool advance(Raceway& rw, Rng& rng) {
    ++rw.numrace;
    rw.Label12 = std::to_string(rw.numrace);
    postcard(rw, rng);
    return rw.Showhorses && !rw.autoshow;
}

void endday(Raceway& rw, Rng& rng) {
    // Marked first: whatever happens inside, the day end is never started twice.
    rw.dayended = true;
    RaceCard card{};
    for (std::size_t s = 1; s <= 12; ++s) card[s - 1] = rw.racecode[s];
    endraceday(rw.folder, rw.world, rw.book, card, rng);
}

}  // namespace

Raceway loadraceway(const std::filesystem::path& folder, Rng& rng, RaceSeeder seeder) {
    Raceway rw;
    rw.folder = folder;
    rw.seeder = std::move(seeder);
    rw.Label12 = std::to_string(1);
    rw.autoadvance = readswitch(folder / files::autoadvance);
    // Drawn before the seeding, from the generator as the hub left it.
    rw.trackroll = rng.uniform(0, 99);
    rw.book = readrecordbook(folder);
    rw.seeder(rng);
    rw.Showhorses = true;
    rw.world = loadworld(folder);
    rw.numrace = 0;
    rw.lblviewpast.fill(false);

    const int day = rw.world.state.theday;
    const RaceCard card = readracecard(folder, day);
    for (std::size_t s = 1; s <= 12; ++s) {
        const int code = card[s - 1];
        const RaceCodeInfo* info = racecodeinfo(code);
        if (!info)
            throw FileError(racecardname(day), "race" + signednumber(static_cast<int>(s)) + " has code" +
                                                   signednumber(code) + ", which names no race");
        rw.racecode[s] = code;
        rw.racetitle[s] = info->racetitle;
        rw.racepurse[s] = info->purse;
        rw.claimprice[s] = info->claimprice;
    }
    rw.dayentries = readentries(folder, day, rw.world.state.numhorses);
    rw.firstcall = true;
    if (const auto done = readracedayprogress(folder); done && done->day == day && done->year == rw.world.state.theyear) {
        rw.numrace = done->lastrace;
        rw.lblviewpast = done->viewpast;
    }
    return rw;
}

bool racewatched(const Raceway& rw) { return !(rw.Showhorses && !rw.autoshow); }

bool timerfires(const Raceway& rw) {
    return rw.autoadvance == 1 && rw.Showhorses && !rw.autoshow && !rw.race && !rw.dayended;
}

RacewayState nextrace(Raceway& rw, Rng& rng) {
    if (rw.dayended) return RacewayState::dayended;
    if (rw.race) return RacewayState::racing;
    // The races nobody watches are published together when the press stops: at the day's
    // end, or before a race that is shown.
    std::optional<FileCommit> chain(std::in_place, rw.folder);
    // Each round is one press; the chain presses again after its posting.
    for (;;) {
        if (rw.numrace >= dayover) {
            endday(rw, rng);
            chain->commit();
            return RacewayState::dayended;
        }
        if (rw.firstcall) {
            rw.firstcall = false;
        } else if (racewatched(rw)) {
            chain->commit();
            chain.reset();
            rw.racecommit = std::make_unique<FileCommit>(rw.folder);
            if (beginrace(rw, rng)) return RacewayState::racing;
            // Too few runners: nothing was written, and nothing is held.
            rw.racecommit.reset();
            chain.emplace(rw.folder);
        } else if (beginrace(rw, rng)) {
            // Nobody sees the chart before the race is over: its lines are written at once.
            PendingChart chart;
            while (!rw.race->over()) applytick(rw, rng, &chart);
            writechart(rw.folder, *rw.race, chart);
            finishrace(rw, rng);
        }
        if (!advance(rw, rng)) {
            chain->commit();
            return RacewayState::waiting;
        }
    }
}

RacewayState racetick(Raceway& rw, Rng& rng) {
    if (rw.dayended) return RacewayState::dayended;
    if (!rw.race) return RacewayState::waiting;
    applytick(rw, rng);
    if (!rw.race->over()) return RacewayState::racing;
    finishrace(rw, rng);
    if (!advance(rw, rng)) return RacewayState::waiting;
    return nextrace(rw, rng);
}

void closeraceway(Raceway& rw, Rng& rng) {
    while (!rw.dayended) {
        if (rw.race)
            racetick(rw, rng);
        else
            nextrace(rw, rng);
    }
    rw.chartwindow = false;
}

void postcard(Raceway& rw, Rng& rng) {
    if (rw.numrace < dayover) {
        rw.jockeyracing.fill(std::string());
        rw.racetype = rw.racetitle[static_cast<std::size_t>(rw.numrace)];
        rw.lblpurse = formatmoney(rw.racepurse[static_cast<std::size_t>(rw.numrace)]);
        rw.raceentries = rw.dayentries[static_cast<std::size_t>(rw.numrace - 1)];
    }
    rw.List1.clear();
    rw.autoshow = false;
    const RacePosts posts = cardposts(rw);
    for (int p = 0; p < raceposts; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const int h = posts[i];
        rw.Shape1[i] = DotView{startleft + laneapart * p, starttop, true};
        cardrow(rw, p, h);
        const HorseRecord& rec = horseat(rw, h);
        // A free slot shows as an empty post above, so its free mark is never cleared here.
        if (h > 0) rw.world.horses[static_cast<std::size_t>(h)].nextday = 0;
        if (rec.alwayswatch == 1) {
            rw.autoshow = true;
            rw.autoannounce = autoshowingtext + padded(rec.name, 20);
            rw.Showhorses = false;
        }
        rw.oddsrating[i] = rec.speed + rec.acceleration + rec.stamina + rec.wins + rec.shows + rec.places - rec.form;
        rw.sorted[i] = rec;
        rw.hisodds[i] = padded(rec.name, 20);
    }
    postclaimboxes(rw.Claimhorse, rw.world, rw.racecode[static_cast<std::size_t>(std::min(rw.numrace, dayover))], posts);
    // A race that will not be run says so, and takes no claim the player could not see dropped.
    rw.lblnotrun.clear();
    if (rw.numrace < dayover && !racewillrun(rw)) {
        rw.lblnotrun = notruntext;
        rw.Claimhorse.enabled.fill(false);
    }
    rw.List1.clear();
    if (!rw.Showhorses) oddsboard(rw, rng);
}

bool racewillrun(const Raceway& rw) {
    const RacePosts posts = cardposts(rw);
    return std::count_if(posts.begin(), posts.end(), [](int h) { return h > 0; }) >= minimumstarters;
}

void oddsboard(Raceway& rw, Rng& rng) {
    rw.seeder(rng);
    std::array<int, 10> ratings = rw.oddsrating;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < ratings.size(); ++i)
            if (ratings[i] < ratings[i + 1]) {
                std::swap(ratings[i], ratings[i + 1]);
                std::swap(rw.sorted[i], rw.sorted[i + 1]);
                swapped = true;
            }
    }
    for (std::size_t p = 0; p < 10; ++p) {
        // Names are not unique: a post takes the rank of the last copy bearing its name.
        int rank = 0;
        for (std::size_t r = 0; r < 10; ++r)
            if (padded(rw.sorted[r].name, 20) == rw.hisodds[p]) rank = static_cast<int>(r);
        rw.actualodds[p] = signednumber(rank + 2 + rng.uniform(0, 1)) + " / 1";
    }
}

bool viewpast(Raceway& rw, int i) {
    if (i < 0 || i >= 12 || !rw.lblviewpast[static_cast<std::size_t>(i)]) return false;
    writetransfer(rw.folder, rw.world.state.theday, i + 1);
    return true;
}

bool horseclick(Raceway& rw, int i) {
    if (i < 0 || i >= raceposts) return false;
    passhorse(rw.folder, rw.horseinrace[static_cast<std::size_t>(i)]);
    return true;
}

std::vector<TwipPoint> ovalrail() {
    // Lane 1's path through the oval, at the centre of its dot: where the sections meet
    // (the turns run at 45 degrees). The rail runs half a lane inside it, edge by edge.
    constexpr int cx = dotwidth / 2;
    constexpr int cy = dotheight / 2;
    const std::array<TwipPoint, 8> path{{
        {startleft + cx, 2020 + cy},  // the first turn begins
        {8280 + cx, 1180 + cy},       // the top straight
        {6840 + cx, 1180 + cy},       // the second turn
        {5985 + cx, 2035 + cy},       // the far straight
        {5985 + cx, 5040 + cy},       // the third turn
        {6840 + cx, 5895 + cy},       // the bottom straight
        {8280 + cx, 5895 + cy},       // the final turn
        {startleft + cx, 5055 + cy},  // the home stretch, and the start below the line
    }};
    // Each edge moved towards the infield (the path runs anticlockwise on the screen, so the
    // infield lies to the left of travel), then neighbouring edges meet at the new corners.
    struct Line {
        double px, py, dx, dy;
    };
    std::array<Line, 8> lines{};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const TwipPoint a = path[i];
        const TwipPoint b = path[(i + 1) % path.size()];
        double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
        // Left of travel on a screen whose y grows downward: (dy, -dx).
        const double half = laneapart / 2.0;
        lines[i] = {a.x + dy * half, a.y - dx * half, dx, dy};
    }
    std::vector<TwipPoint> rail;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l1 = lines[(i + lines.size() - 1) % lines.size()];
        const Line& l2 = lines[i];
        const double det = l1.dx * l2.dy - l1.dy * l2.dx;
        const double t = ((l2.px - l1.px) * l2.dy - (l2.py - l1.py) * l2.dx) / det;
        rail.push_back({static_cast<int>(std::lround(l1.px + t * l1.dx)), static_cast<int>(std::lround(l1.py + t * l1.dy))});
    }
    return rail;
}

bool ontrack(int x, int y) {
    const std::vector<TwipPoint> rail = ovalrail();
    bool inside = false;
    double nearest = 1e18;
    for (std::size_t i = 0, j = rail.size() - 1; i < rail.size(); j = i++) {
        const TwipPoint a = rail[i], b = rail[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * static_cast<double>(y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        const double dx = b.x - a.x, dy = b.y - a.y;
        double t = ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy);
        t = std::clamp(t, 0.0, 1.0);
        const double ex = a.x + t * dx - x, ey = a.y + t * dy - y;
        nearest = std::min(nearest, std::sqrt(ex * ex + ey * ey));
    }
    if (inside) return false;
    if (nearest <= trackwidth) return true;
    return x >= startchute.left && x <= startchute.right && y >= startchute.top && y <= startchute.bottom;
}

}  // namespace trevalon
