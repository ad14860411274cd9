/*
 * Runs one race from the start to the last finisher as dots moving round an oval. startrace checks
 * the entries, charges the stables, assigns drivers and trainers and builds the Race; each tick
 * then steps the clock and gives the runners their turns in post order. A turn finds the runner's
 * section, takes its step from stepsize, tests the traffic, moves the dot and may make a call or
 * the crossing. The tests read lanes_, lefts_ and tops_, copies that must agree with the runners.
 * callleader_ is the first runner past the latest call, to which lengths behind are measured.
 */
#include "raceday/race.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trevalon {

namespace {

// Int(x x Rnd): the integer part, as the game takes it (x is never negative here). `plain`
// is what the generator's `plain()` answered: its own draw is then made in place, as part of
// the turn that asks for it.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline int intdraw(int x, Rng& rng, bool plain = false) {
    const double v = static_cast<double>(x) * (plain ? rng.owndraw() : rng.draw());
    // For the usual x of 0 and above the cut toward zero is the integer part, and cheaper.
    return v >= 0 ? static_cast<int>(v) : static_cast<int>(std::floor(v));
}

bool istrotrace(int code) { return code > 100 && code < 200; }
// Both ends are excluded, so the codes are 11 to 16 and 111 to 116.
bool isconditionrace(int code) { return (code > 10 && code < 17) || (code > 110 && code < 117); }

// The winner's last quarter in seconds: base plus a draw from 0 to span - 1. The row is the
// highest class in the field, so class 5 gives 28, 29 or 30 seconds.
struct FinalQuarter {
    int base;
    int span;
};
constexpr std::array<FinalQuarter, 11> finalquarter{{
    {32, 2}, {31, 2}, {30, 2}, {29, 3}, {29, 3}, {28, 3}, {28, 2}, {27, 3}, {27, 2}, {26, 3}, {26, 2}}};

// Where the dots stand on the oval, for the few fixed points of the track.
constexpr int startleft = 9120;  // lane 1 of the right side
// Tops grow down the window. The runners leave toward smaller tops and so pass the height of
// finishtop twice, first in the opening section and again at the finish.
constexpr int starttop = 4200;
// A change of lane must move the dot by this much as well, in the direction that the side of the
// oval calls for.
constexpr int lanewidth = 120;
constexpr int finishtop = 2280;

// The lane and top of a place in the field that no traffic test may meet.
constexpr int nolane = std::numeric_limits<int>::min();
constexpr int notop = std::numeric_limits<int>::min();
static_assert(raceposts <= 12, "the field holds every post");

// The margin fractions for the fifths digit, in hundredths of a length.
constexpr std::array<int, 5> marginfraction{0, 22, 44, 66, 88};

}  // namespace

void clockseeder(Rng& rng) { rng.seedfromclock(); }

std::string trackcondition(int trackroll) {
    if (trackroll >= 96) return "Sloppy";
    if (trackroll >= 91) return "Good";
    return "Fast";
}

std::string daylabel(int day) { return "Day:" + signednumber(day); }
std::string racelabel(int racenumber) { return "Race #" + signednumber(racenumber); }

std::string plaintimetext(int minutes, int seconds, int fifths) {
    return signednumber(minutes) + ":" + signednumber(seconds) + "." + signednumber(fifths);
}

std::string paddedtimetext(int minutes, int seconds, int fifths) {
    // Puts a zero before a single digit: 1, 4 and 2 give " 1: 04. 2" where the plain form gives "
    // 1: 4. 2".
    if (seconds >= 0 && seconds <= 9)
        return signednumber(minutes) + ": 0" + std::to_string(seconds) + "." + signednumber(fifths);
    return plaintimetext(minutes, seconds, fifths);
}

int fifthsof(int h, int previous) {
    // h is in tenths of a hundredth; the tests overlap on purpose and the last that holds wins.
    int d = previous;
    // A value of 495 passes the test for 2 and then the one for 3, and gives 3. Exactly 1000
    // passes no test and keeps the previous digit.
    if (h < 110 || h > 1000) d = 0;
    if (h > 100 && h < 250) d = 1;
    if (h > 240 && h < 500) d = 2;
    if (h > 490 && h < 750) d = 3;
    if (h > 740 && h < 1000) d = 4;
    return d;
}

int freelancedriver(const World& world, Rng& rng, std::span<const int> taken) {
    // Only free drivers are drawn from, so the draw ends even when few are free.
    const int numdrivers = std::min<int>(world.state.numdrivers, static_cast<int>(world.drivers.size()) - 1);
    // Collecting the free drivers first means a single draw however many are taken, and no draw
    // when nobody is free.
    std::vector<int> free;
    for (int d = 1; d <= numdrivers; ++d)
        if (world.drivers[d].employer == 0 && std::find(taken.begin(), taken.end(), d) == taken.end())
            free.push_back(d);
    if (free.empty()) return 0;
    return free[static_cast<std::size_t>(intdraw(static_cast<int>(free.size()), rng))];
}

std::optional<Race> startrace(World& world, const RaceSetup& setup, Rng& rng, const RaceSeeder& seeder) {
    // The counts are held below the sizes of the record lists, which are used from index 1, so the
    // lookups by number stay inside them.
    const int numhorses = std::min<int>(world.state.numhorses, static_cast<int>(world.horses.size()) - 1);
    const int numstables = std::min<int>(world.state.numstables, static_cast<int>(world.stables.size()) - 1);
    const int numdrivers = std::min<int>(world.state.numdrivers, static_cast<int>(world.drivers.size()) - 1);
    const int numtrainers = std::min<int>(world.state.numtrainers, static_cast<int>(world.trainers.size()) - 1);

    // Done before any record is touched, so a bad entry leaves the world as it was.
    for (int p = 0; p < raceposts; ++p) {
        const int e = setup.entries[static_cast<std::size_t>(p)];
        if (e < 0 || e > numhorses)
            throw FileError(entryname(setup.day), "race" + signednumber(setup.racenumber) + " post" +
                                                      signednumber(p + 1) + " holds horse" + signednumber(e) +
                                                      ", outside 0.." + std::to_string(numhorses));
    }

    // The runners are the posts with a horse, in post order; a free slot never runs and its
    // next race day stays the free mark.
    std::vector<int> posts;
    for (int p = 0; p < raceposts; ++p) {
        const int e = setup.entries[static_cast<std::size_t>(p)];
        if (e > 0 && !isfreeslot(world.horses[e])) posts.push_back(p);
    }
    // Comes before the count of starters, so the horses of a race that is not run for want of
    // starters have their next race day cleared too.
    for (int p : posts) world.horses[setup.entries[static_cast<std::size_t>(p)]].nextday = 0;
    if (posts.size() < static_cast<std::size_t>(minimumstarters)) return std::nullopt;

    // Checked before the first charge, since the owner is used as an index into the stables below.
    for (int p : posts) {
        const int e = setup.entries[static_cast<std::size_t>(p)];
        const HorseRecord& h = world.horses[e];
        if (h.owner < 0 || h.owner > numstables)
            throw FileError(files::horses, "horse" + signednumber(e) + " has owner" + signednumber(h.owner) +
                                               ", outside 0.." + std::to_string(numstables));
    }

    Race race;
    race.day_ = setup.day;
    race.racenumber_ = setup.racenumber;
    race.racecode_ = setup.racecode;
    race.trackroll_ = setup.trackroll;
    race.highspeed_ = setup.highspeed;
    race.ticklimit_ = setup.ticklimit;
    // -1 marks a post without a runner; runner() turns it into a null pointer.
    race.index_.fill(-1);

    for (int p : posts) world.horses[setup.entries[static_cast<std::size_t>(p)]].dayssincerace = 0;

    race.trotflag_ = istrotrace(setup.racecode);
    for (int p : posts) {
        const int e = setup.entries[static_cast<std::size_t>(p)];
        const HorseRecord& h = world.horses[e];
        const int s = h.owner;
        Runner r;
        r.post = p;
        r.horse = e;
        r.owner = s;
        r.breakcount = 0;
        // One runner of gait 1 sets the trot flag for the whole field, whatever the race code
        // says.
        if (h.gait == 1) race.trotflag_ = true;
        if (h.raceclass > race.topclass_) race.topclass_ = h.raceclass;
        if (h.age == 2) race.spreadflag_ = true;

        // A horse without an owner has no stable to charge and no stable driver.
        StableRecord* stable = s > 0 ? &world.stables[s] : nullptr;
        // A stable that has none of the three pays 200 for each runner it has in the race, not
        // once for the race.
        if (stable && stable->sliders == 0 && stable->aerogliders == 0 && stable->stealthriders == 0) {
            stable->cash = clamp32(std::int64_t{stable->cash} - 200);
            stable->rentals = clamp32(std::int64_t{stable->rentals} + 200);
        }
        // The search runs to the end, so the last driver employed by the stable is taken. Two
        // runners of one stable therefore begin with the same driver, until the passes further
        // down part them.
        int driver = 0;
        if (stable)
            for (int d = 1; d <= numdrivers; ++d)
                if (world.drivers[d].employer == s) driver = d;
        if (driver == 0) driver = freelancedriver(world, rng);
        race.driverof_[static_cast<std::size_t>(p)] = driver;
        if (stable) {
            std::int64_t cost = 150;
            // A trailer brings the cost from a flat 150 down to between 25 and 39, and takes a
            // draw that the flat cost does not.
            if (stable->trailers >= 1) cost = intdraw(15, rng) + 25;
            stable->transport = clamp32(std::int64_t{stable->transport} + cost);
            stable->cash = clamp32(std::int64_t{stable->cash} - cost);
        }

        r.speed = h.speed;
        r.acceleration = h.acceleration;
        r.legwork = h.legwork;
        r.raceclass = h.raceclass;
        r.driverorders = h.driverorders;
        r.gait = h.gait;
        // The store of stamina that the turns use up and partly give back. A stamina of 60 with
        // lasix gives (60 + 10) x 70 = 4900.
        r.energy = (h.stamina + (h.lasix == 1 ? 10 : 0)) * 70;
        race.runners_.push_back(r);
    }
    if (isconditionrace(setup.racecode)) race.spreadflag_ = true;

    // Two posts with one driver: the lower post takes a free driver, the higher keeps its own.
    // A post keeps the shared driver when no free driver is left, so the passes end.
    for (bool changed = true; changed;) {
        changed = false;
        for (int d : posts)
            for (int v : posts) {
                if (v == d || race.driverof_[static_cast<std::size_t>(v)] != race.driverof_[static_cast<std::size_t>(d)])
                    continue;
                // Holds the drivers of all the posts, so the fresh one cannot clash with any of
                // them: a change removes a clash and makes no new one.
                std::vector<int> taken;
                for (int q : posts) taken.push_back(race.driverof_[static_cast<std::size_t>(q)]);
                const int fresh = freelancedriver(world, rng, taken);
                if (fresh != 0) {
                    race.driverof_[static_cast<std::size_t>(d)] = fresh;
                    changed = true;
                }
            }
    }

    for (std::size_t i = 0; i < race.runners_.size(); ++i) {
        Runner& r = race.runners_[i];
        // Read only now, after the passes above have settled who drives which post.
        r.driver = race.driverof_[static_cast<std::size_t>(r.post)];
        int trainer = 0;
        if (r.owner > 0)
            for (int t = 1; t <= numtrainers; ++t)
                if (world.trainers[t].employer == r.owner) trainer = t;
        r.trainer = trainer;
        race.trainerof_[static_cast<std::size_t>(r.post)] = trainer;

        r.values.postpos = r.post + 1;
        // Lane and left start in agreement: the third post begins in lane 3 at 9120 + 240 = 9360.
        r.lane = r.post + 1;
        r.tracksection = 1;
        r.basestep = 7;
        r.lapflag = false;
        r.pulledout = false;
        r.finishedflag = false;
        r.left = startleft + lanewidth * r.post;
        r.top = starttop;
        race.index_[static_cast<std::size_t>(r.post)] = static_cast<int>(i);
    }
    race.speedfactor_ = 1;
    race.callleader_ = -1;

    // The clamp keeps a class outside 0 to 10 within the table.
    const auto& fq = finalquarter[static_cast<std::size_t>(std::clamp(race.topclass_, 0, 10))];
    race.finalquarterbase_ = fq.base;
    race.finalquarterspan_ = fq.span;

    // clearfield goes first because readfield fills only the places of the runners; the places
    // left over must hold a lane that no test meets.
    race.clearfield();
    race.readfield();
    // Called after the draws for drivers and costs: those come from the generator as it was handed
    // in, the race itself from the state the seeder leaves.
    seeder(rng);
    // Five events for a runner: four calls and the finish.
    race.events_.reserve(5 * race.runners_.size());
    race.finishers_.reserve(race.runners_.size());
    race.tickfinishers_.reserve(race.runners_.size());
    return std::optional<Race>(std::move(race));
}

// --- The clock ------------------------------------------------------------------------

std::string Race::plaintime() const { return plaintimetext(clockminutes_, clockseconds_, fifths_); }
std::string Race::paddedtime() const { return paddedtimetext(clockminutes_, clockseconds_, fifths_); }

void Race::clockstep() {
    // Set before any runner's turn in the tick, so the clock, the stamina and the steps use the
    // same factor.
    if (highspeed_) speedfactor_ = 3;
    const int w = speedfactor_;
    const int n = runnercount();
    // Tenths of a hundredth, so that every term is a whole number.
    int add = 100;
    // Early in a race on a fast track without the trot flag the sum is 100 - 5 = 95, so the
    // eleventh tick reaches 1045 and completes a second. At high speed it is 300 - 15 = 285, and
    // the fourth tick does so with 1140.
    if (trotflag_) add += 4 * w;
    if (trackroll_ >= 91 && trackroll_ <= 99) add += 2 * w;
    if (highspeed_) add += 200;
    if (fqcount_ == n) add -= 10 * w;
    add -= 5 * w;
    if (seen5_) add -= 5 * w;
    if (seen3_ && !seen5_) add += 25 * w;
    if (seen7_) add += 20 * w;
    if (seen6_) add -= 15 * w;
    // The clock runs slower while the field is strung out across a call: between the first and the
    // last runner past the quarter, 68 of the tick's 100 are taken off at normal speed.
    if (fqcount_ > 0 && fqcount_ < n) add -= 68 * w;
    if (sqcount_ > 0 && sqcount_ < n) add -= 50 * w;
    if (strcount_ > 0 && strcount_ < n) add -= 55 * w;
    if (tqcount_ > 0 && tqcount_ < n) add -= 55 * w;
    if (winnerin_ && !spreadflag_) add -= 70 * w;
    if (winnerin_ && spreadflag_) add -= 30 * w;
    hundredthstenths_ += add;

    // Taken before the reset below, so the tick that completes a second reads its digit from the
    // full sum: 995 gives 4 and 1045 gives 0.
    fifths_ = fifthsof(hundredthstenths_, fifths_);
    if (hundredthstenths_ > 990) {
        ++clockseconds_;
        ++elapsedseconds_;
        // What goes beyond the second is dropped, not carried into the next one.
        hundredthstenths_ = 0;
        if (winnerin_) ++secondssincewinner_;
    }
    if (clockseconds_ > 59) {
        ++clockminutes_;
        clockseconds_ = 0;
    }
}

// --- Ticks ----------------------------------------------------------------------------

std::span<const Finisher> Race::tick(Rng& rng) {
    // The span that is returned looks into this list, so it holds only until the next tick.
    tickfinishers_.clear();
    if (over_) return {};
    ++ticks_;
    plainrng_ = rng.plain();
    // The clock moves before the runners, so a call made in this tick reads the new time.
    clockstep();
    if (fieldstale_) readfield();
    // The turns see one another: a runner is tested against the new places of the lower posts and
    // the old places of the higher ones. Another order would give another race.
    for (std::size_t i = 0; i < runners_.size(); ++i) runturn(i, rng);
    // The tick limit is asked only while runners are still out. stopatlimit adds to the same list,
    // so the runners it places are returned with this tick.
    if (placecount_ >= runnercount())
        over_ = true;
    else if (ticks_ >= ticklimit_)
        stopatlimit();
    return tickfinishers_;
}

int runtofinish(Race& race, Rng& rng, const std::function<void(const Finisher&)>& onfinish) {
    // The loop ends at the latest when the race reaches its tick limit.
    while (!race.over())
        for (const Finisher& f : race.tick(rng))
            if (onfinish) onfinish(f);
    return race.ticks();
}

const Runner* Race::runner(int post) const {
    if (post < 0 || post >= raceposts) return nullptr;
    const int i = index_[static_cast<std::size_t>(post)];
    return i < 0 ? nullptr : &runners_[static_cast<std::size_t>(i)];
}

const RaceValues& Race::values(int post) const {
    // Answers for a post without a runner; it is static so that the reference stays good after the
    // call.
    static const RaceValues none;
    const Runner* r = runner(post);
    return r ? r->values : none;
}

std::array<Dot, raceposts> Race::dots() const {
    std::array<Dot, raceposts> out{};
    for (int p = 0; p < raceposts; ++p) {
        Dot& d = out[static_cast<std::size_t>(p)];
        d.left = startleft + lanewidth * p;
        d.top = starttop;
        if (const Runner* r = runner(p)) {
            d.runner = true;
            d.finished = r->finishedflag;
            d.left = r->left;
            d.top = r->top;
            d.lane = r->lane;
            d.section = r->tracksection;
        }
    }
    return out;
}

// The dot lengths are measured to; a call always has a leader once its first runner has
// passed, so `self` stands in only for a race set up by hand.
const Runner& Race::leader(const Runner& self) const {
    const Runner* l = runner(callleader_);
    return l ? *l : self;
}

int Race::speedof(int post) const {
    const Runner* r = runner(post);
    return r ? r->speed : 0;
}

void Race::clearfield() {
    lanes_.fill(nolane);
    tops_.fill(notop);
    lefts_.fill(0);
}

// The places past the last runner keep what `clearfield` gave them at the start.
void Race::readfield() {
    fieldstale_ = false;
    late_ = 0;
    for (std::size_t i = 0; i < runners_.size() && i < fieldsize; ++i) {
        const Runner& r = runners_[i];
        lanes_[i] = r.lane;
        lefts_[i] = r.left;
        tops_[i] = r.top;
        if (r.tracksection >= 7) ++late_;
    }
}

// Whether another runner in `lane` has its `at` (its left or its top) between `above` and
// `below`, both excluded. The runner whose turn it is stands in no lane for these tests.
// The tests run over the whole field without a branch; that is what makes them cheap.
bool Race::anyinlane(int lane, const int* at, int above, int below) const {
    int hit = 0;
    for (std::size_t i = 0; i < fieldsize; ++i) hit |= int{lanes_[i] == lane} & int{at[i] > above} & int{at[i] < below};
    return hit != 0;
}

bool Race::anyinlane(int lane, int topabove, int topbelow, int leftabove) const {
    int hit = 0;
    for (std::size_t i = 0; i < fieldsize; ++i)
        hit |= int{lanes_[i] == lane} & int{tops_[i] > topabove} & int{tops_[i] < topbelow} & int{lefts_[i] > leftabove};
    return hit != 0;
}

bool Race::anyabove(int top) const {
    int hit = 0;
    // A greater top lies further down the window. Lanes and sections play no part here, so runners
    // already past the straight count as well.
    for (std::size_t i = 0; i < fieldsize; ++i) hit |= tops_[i] > top;
    return hit != 0;
}

// Whether another runner in `lane` has its left (byleft) or top within `distance` of `at`.
bool Race::lanebusy(const Runner&, int lane, bool byleft, int at, int distance) const {
    return anyinlane(lane, byleft ? lefts_.data() : tops_.data(), at - distance, at + distance);
}

// Made once a turn, and small enough to be part of it.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline int Race::stepsize(Runner& r, Rng& rng) {
    const int w = speedfactor_;
    const int s = r.tracksection;
    // Starts from the runner's own basestep, which runturn changes in sections 5 and 6 for the
    // turns that follow.
    int step = r.basestep;
    if (s <= 3) step += intdraw(r.speed / 14, rng, plainrng_);
    if (s == 1) step += r.acceleration / 12;

    // 0, 1, 2, 3 and 5 as the stamina left falls below 2000, 1050, 250 and 10; counted rather
    // than tested, since the runners of a tick stand in every band.
    const int e = r.energy;
    energyband_ = (e < 2000 ? 1 : 0) + (e < 1050 ? 1 : 0) + (e < 250 ? 1 : 0) + (e < 10 ? 2 : 0);

    if (stretchdrive_) {
        // Replaces the step built so far, basestep included. From section 7 on, a speed of 90 with
        // 900 of energy makes m 15 - 2 = 13; with an acceleration of 60 the draws then give
        // between 3 and 3 + 6 + 12 + 4 = 25.
        step = 3 + intdraw(7, rng, plainrng_);
        if (s >= 7) {
            int m = r.speed / 6 - energyband_;
            if (m < 2) m = 2;
            step += intdraw(m, rng, plainrng_);
            step += intdraw(r.acceleration / 12, rng, plainrng_);
        }
    }
    if (s >= 7) step = std::max(step, 10);

    // The driver's orders.
    const bool notleader = r.post != callleader_;
    // Written once, at the half call, so the orders in section 5 act on the gap as it was measured
    // there and not as it stands now.
    const double behind = r.values.sqbehind;
    const int o = r.driverorders;
    // Order 1 saves stamina early and spends it from section 7 on. In section 5 it holds back only
    // a runner less than three lengths behind.
    if (o == 1) {
        if (s == 1 || s == 3) {
            step -= 2;
            if (step == 0) step = 1;
            r.energy += 4 * w;
        } else if (s == 5) {
            if (behind < 3) {
                step -= 1;
                if (step < 1) step = 1;
                r.energy += 3 * w;
            }
        } else if (s >= 7) {
            step += 2;
            r.energy -= 3 * w;
        }
    }
    // The section is asked first: it is what the turns of a tick have in common.
    if (s == 1 && (o == 2 || o == 4 || o == 5)) {
        if (r.raceclass < 6) {
            step += 1;
            r.energy -= 3 * w;
        } else {
            step += 2;
            r.energy -= 4 * w;
        }
    }
    if (s == 3 && (o == 2 || o == 4)) {
        step += 1;
        r.energy -= 4 * w;
    }
    if (s == 3 && o == 5 && notleader) {
        step += 1;
        r.energy -= 8 * w;
    }
    if (s == 5 && (o == 3 || o == 4)) {
        // Both tests can hold: six lengths behind gives 3 more to the step and costs 6 of energy
        // at normal speed.
        if (behind > 3) {
            step += 2;
            r.energy -= 3 * w;
        }
        if (behind > 5) {
            step += 1;
            r.energy -= 3 * w;
        }
    }
    if (s == 5 && o == 5 && notleader) {
        if (behind > 1) {
            step += 1;
            r.energy -= 3 * w;
        }
        if (behind > 4) {
            step += 1;
            r.energy -= 3 * w;
        }
    }

    if (s == 1) {
        // Lane 5 and beyond meets both tests above 2600 and loses 7, so a runner that has found no
        // place inside falls back before the first turn.
        if (r.top < 2600 && r.lane > 3) step -= 3;
        if (r.top < 3120 && r.lane > 4) {
            step -= 4;
            r.energy += 2;
        }
    }

    // Running wide costs stamina.
    if (r.lane >= 2 && s != 1 && s != 5 && s != 9) {
        const bool wide = r.lane >= 3;
        switch (s) {
            case 2: case 4: case 6: case 8: r.energy -= (wide ? 3 : 1) * w; break;
            case 3: case 7: r.energy -= (wide ? 4 : 3) * w; break;
            default: break;
        }
    }

    // The cuts above may bring the step to zero or less. It is raised before high speed multiplies
    // it, so the smallest result is 1, or 3 at high speed.
    if (step < 1) step = 1;
    if (highspeed_) step *= w;
    stepsize_ = step;
    return step;
}

// --- Calls ----------------------------------------------------------------------------

void Race::quartercall(Runner& r) {
    RaceValues& v = r.values;
    ++fqcount_;
    v.fqpos = fqcount_;
    v.fqlane = r.lane;
    // elapsedseconds_ counts the whole race and clockseconds_ the current minute, so a correction
    // has to move both.
    if (fqcount_ == 1 && elapsedseconds_ < 30) {
        ++elapsedseconds_;
        ++clockseconds_;
    }
    if (fqcount_ == 1) {
        callleader_ = r.post;
        tote_.lblfq = plaintime();
    } else {
        // Section 3 runs toward smaller lefts, so the follower has the greater one: 250 more is
        // 2.5 lengths. The leader is taken where it stands now, not where it made the call.
        v.fqbehind = (r.left - leader(r).left) / 100.0;
    }
    v.fqtime = plaintime();
    events_.push_back({ticks_, RaceEventKind::quarter, r.post, v.fqpos, v.fqtime});
}

void Race::halfcall(Runner& r, Rng& rng) {
    RaceValues& v = r.values;
    ++sqcount_;
    v.sqpos = sqcount_;
    v.sqlane = r.lane;
    // Every runner of a trot race may break, a pacer in a mixed field too.
    if (trotflag_ && intdraw(1600, rng, plainrng_) < 2 * r.legwork) r.breakcount += 85;
    // The first runner fixes the time of the half, and the field's highest class sets a floor
    // under it. In class 4 a clock at 55 seconds gains one and, at 56, is raised to 57; the
    // elapsed count is set to the same value.
    if (sqcount_ == 1) {
        if (topclass_ < 8) {
            ++elapsedseconds_;
            ++clockseconds_;
        }
        if (clockseconds_ >= 60) {
            clockseconds_ = 0;
            clockminutes_ = 1;
        }
        if (elapsedseconds_ < 54) clockseconds_ = elapsedseconds_ = 54;
        callleader_ = r.post;
        if (topclass_ < 3 && clockseconds_ < 58) clockseconds_ = elapsedseconds_ = 58;
        if ((topclass_ == 3 || topclass_ == 4) && clockseconds_ < 57) clockseconds_ = elapsedseconds_ = 57;
        if ((topclass_ == 5 || topclass_ == 6) && clockseconds_ < 56) clockseconds_ = elapsedseconds_ = 56;
        if (clockseconds_ > 30 && clockseconds_ < 60) clockminutes_ = 0;
        tote_.lblsq = paddedtime();
    } else {
        // Section 5 runs down the window, so here the leader has the greater top.
        v.sqbehind = (leader(r).top - r.top) / 100.0;
    }
    v.sqtime = paddedtime();
    events_.push_back({ticks_, RaceEventKind::half, r.post, v.sqpos, v.sqtime});
}

void Race::threequartercall(Runner& r) {
    RaceValues& v = r.values;
    ++tqcount_;
    v.tqpos = tqcount_;
    v.tqlane = r.lane;
    if (tqcount_ == 1) {
        // The floor is 80 seconds, or 85 with the trot flag. The elapsed count, the minutes and
        // the seconds are set together so that they tell the same time.
        if (elapsedseconds_ < 80) {
            elapsedseconds_ = 80;
            clockminutes_ = 1;
            clockseconds_ = 20;
        }
        if (trotflag_ && elapsedseconds_ < 85) {
            elapsedseconds_ = 85;
            clockminutes_ = 1;
            clockseconds_ = 25;
        }
        callleader_ = r.post;
        tqseconds_ = elapsedseconds_;
        // Only a time of exactly 80 comes in here, so a field with the trot flag, raised to 85,
        // does not. A first runner of class 4 moves it to 82, shown as one minute and 22 seconds.
        if (elapsedseconds_ == 80) {
            int floor = 80;
            if (r.raceclass < 3) floor = 83;
            else if (r.raceclass < 5) floor = 82;
            else if (r.raceclass < 7) floor = 81;
            elapsedseconds_ = floor;
            clockminutes_ = 1;
            clockseconds_ = floor - 60;
        }
        if (clockminutes_ == 2) clockminutes_ = 1;
        tote_.lbltq = plaintime();
    } else {
        // Section 7 runs toward greater lefts, the reverse of section 3, and the difference is
        // turned round to match.
        v.tqbehind = (leader(r).left - r.left) / 100.0;
    }
    v.tqtime = plaintime();
    events_.push_back({ticks_, RaceEventKind::threequarters, r.post, v.tqpos, v.tqtime});
}

void Race::stretchcall(Runner& r) {
    RaceValues& v = r.values;
    ++strcount_;
    v.strpos = strcount_;
    if (strcount_ == 1) callleader_ = r.post;
    v.strlane = r.lane;
    // Section 9 runs up the window, so the follower has the greater top.
    if (strcount_ != 1) v.strbehind = (r.top - leader(r).top) / 100.0;
    v.strtime = plaintime();
    events_.push_back({ticks_, RaceEventKind::stretch, r.post, v.strpos, v.strtime});
}

// --- The finish -----------------------------------------------------------------------

void Race::cross(Runner& r, Rng* rng, bool stopped) {
    RaceValues& v = r.values;
    r.finishedflag = true;
    ++placecount_;
    const int k = placecount_;
    v.finpos = k;
    // The winner's time is its three-quarter time and a last quarter by the field's class; a
    // race stopped by the tick limit keeps the running clock.
    if (k == 1 && rng) {
        // With 85 seconds at three quarters, class 5 and a draw of 1, the winner's time is 85 + 28
        // + 1 = 114, or 1:54. It must be set before fintime is taken, and the later finishers read
        // the clock as it runs on from here.
        elapsedseconds_ = tqseconds_ + finalquarterbase_ + intdraw(finalquarterspan_, *rng, plainrng_);
        if (elapsedseconds_ < 120) {
            clockminutes_ = 1;
            clockseconds_ = elapsedseconds_ - 60;
        } else {
            clockminutes_ = 2;
            clockseconds_ = elapsedseconds_ - 120;
        }
    }
    v.fintime = paddedtime();
    if (k == 1) {
        winnerin_ = true;
        tote_.lblfin = paddedtime();
    }

    // Margins in hundredths of a length: five lengths to a second since the winner.
    if (k == 1) {
        // The place is worked out from the address, so r has to be an element of runners_ and not
        // a copy.
        winnerindex_ = static_cast<int>(&r - runners_.data());
        callleader_ = r.post;
        // With nobody else in yet the margin is 9999 plus the fraction: a fifths digit of 2 gives
        // 9999.44.
        v.finmargin = (999900 + marginfraction[static_cast<std::size_t>(fifths_)]) / 100.0;
    } else {
        // Two full seconds after the winner with a fifths digit of 3 give 1000 + 66 hundredths, a
        // margin of 10.66.
        const int whole = 500 * secondssincewinner_;
        // The second runner in gives the winner its margin, from the whole seconds alone. The
        // Finisher already made for the winner keeps the 9999 and its fraction.
        if (k == 2 && winnerindex_ >= 0) runners_[static_cast<std::size_t>(winnerindex_)].values.finmargin = whole / 100.0;
        v.finmargin = (whole + marginfraction[static_cast<std::size_t>(fifths_)]) / 100.0;
    }

    Finisher f;
    f.post = r.post;
    f.horse = r.horse;
    f.owner = r.owner;
    f.driver = r.driver;
    f.trainer = r.trainer;
    f.place = k;
    f.seconds = elapsedseconds_;
    f.fifths = fifths_;
    f.last = k == runnercount();
    f.stopped = stopped;
    f.values = v;
    events_.push_back({ticks_, RaceEventKind::finish, r.post, k, v.fintime});
    finishers_.push_back(f);
    tickfinishers_.push_back(std::move(f));
}

void Race::stopatlimit() {
    // The runners still out are placed by how far round the oval they have come.
    auto progress = [](const Runner& r) {
        // Within a section, along grows in the direction of running. It stays far below 100000, so
        // the section decides first: section 5 at top 3000 gives 503000 and beats any place in
        // section 4.
        int along = 0;
        switch (r.tracksection) {
            case 1: along = starttop - r.top; break;
            case 2: case 3: along = 10000 - r.left; break;
            case 4: case 5: along = r.top; break;
            case 6: case 7: along = r.left; break;
            default: along = 10000 - r.top; break;
        }
        return r.tracksection * 100000 + along;
    };
    std::vector<Runner*> out;
    for (Runner& r : runners_)
        if (!r.finishedflag) out.push_back(&r);
    // Runners with equal progress keep their post order.
    std::stable_sort(out.begin(), out.end(), [&](const Runner* a, const Runner* b) { return progress(*a) > progress(*b); });
    // cross hands out places in the order it is called, so the sort has to come first. The null
    // generator means no draw and no new winner's time.
    for (Runner* r : out) cross(*r, nullptr, true);
    over_ = true;
}

// --- A runner's turn ------------------------------------------------------------------

void Race::turn(std::size_t index, Rng& rng) {
    plainrng_ = rng.plain();
    // A single turn reads the whole field again, so it does not rest on copies left by an earlier
    // tick.
    readfield();
    runturn(index, rng);
}

void Race::runturn(std::size_t index, Rng& rng) {
    Runner& r = runners_[index];
    if (r.finishedflag) {
        // Parked off the oval; it keeps its section and nothing else about it changes.
        r.top = 0;
        // Top 0 is far from any runner still out, so the tests by top pass it over; the copy has
        // to say the same as the runner.
        tops_[index] = 0;
        return;
    }
    // Taken out for its own turn, so that the runner does not block itself. The end of the turn
    // puts its new place back.
    lanes_[index] = nolane;
    tops_[index] = notop;
    const int w = speedfactor_;
    const int before = r.tracksection;

    // Which section the dot stands in; the last test that holds wins.
    {
        // Top 6000 with left 8500 passes the tests for 7 and for 8 and ends in 8. A place that
        // passes none keeps the section it had.
        const int T = r.top, L = r.left;
        if (T < 2020 && L > 9119) r.tracksection = 2;
        if (T < 2020 && L < 8281) {
            r.tracksection = 3;
            seen3_ = true;
        }
        if (T < 2020 && L < 6840) r.tracksection = 4;
        if (T > 2019 && L < 6001) {
            r.tracksection = 5;
            seen5_ = true;
        }
        if (T > 5039 && L < 6841) {
            r.tracksection = 6;
            seen6_ = true;
        }
        if (T > 5879 && L > 6839 && L < 9120) {
            r.tracksection = 7;
            seen7_ = true;
        }
        // No bound below: a runner wide on the bottom straight must still reach the final turn.
        if (T > 2740 && L > 8279 && L < 9120) {
            r.tracksection = 8;
            r.lapflag = true;
        }
        // lapflag tells the home stretch from the start, which lies on the same side: without it a
        // runner at top 4200 and left 9120 would stand in section 9 at once.
        if (r.lapflag && T < 5160 && L > 9119) r.tracksection = 9;
    }

    r.energy -= w;
    if (r.energy < 4) r.energy = 4;

    // Adds only the change, so late_ stays the number of runners from section 7 on, finished ones
    // included.
    late_ += (r.tracksection >= 7 ? 1 : 0) - (before >= 7 ? 1 : 0);
    // Set once all but one of the runners are in section 7 or beyond, and not cleared by later
    // turns. It comes before stepsize, so it already changes the step of the runner that sets it.
    if (!stretchdrive_ && late_ == runnercount() - 1) stretchdrive_ = true;

    int step = stepsize(r, rng);

    switch (r.tracksection) {
        case 1: {
            if (r.lane > 1 && r.acceleration < 40) {
                step -= 4;
                r.energy += 3;
            }
            // The gap asked for grows with the step up to a limit: a step of 20 looks 117 ahead, a
            // step of 50 stops at 136.
            const bool blocked = anyinlane(r.lane, tops_.data(), std::max(r.top - 136, r.top - step - 97), r.top);
            if (!blocked) r.top -= step;
            // Centred on where the runner stood before an unblocked move. Lane and left change
            // together, or the lane number would no longer tell where the dot is.
            if (r.lane > 1 && !lanebusy(r, r.lane - 1, false, r.top + step, 136)) {
                --r.lane;
                r.left -= lanewidth;
            }
            break;
        }
        case 2: {
            // In sections 2, 4 and 6 the dot goes diagonally by a fixed amount, and neither the
            // step nor the traffic counts.
            const int d = (r.lane == 2 ? 6 : 5) * w;
            r.left -= d;
            r.top -= d;
            break;
        }
        case 3: {
            // Made before the move, so the lengths and the lane belong to the place where the turn
            // began.
            if (r.values.fqpos == 0 && r.left < 8281) quartercall(r);
            if (r.lane > 2) step -= 3;
            const bool blocked = anyinlane(r.lane, lefts_.data(), r.left - 136, r.left);
            if (!blocked) r.left -= step;
            // On this side the rail has the greater top, so moving in adds lanewidth.
            if (!r.pulledout && r.lane > 1 && !lanebusy(r, r.lane - 1, true, r.left, 85)) {
                --r.lane;
                r.top += lanewidth;
            }
            if (blocked && r.lane == 1 && !lanebusy(r, 2, true, r.left, 95)) {
                r.lane = 2;
                r.top -= lanewidth;
                r.left -= step + 4;
                // Keeps the runner out on its later turns in this section; otherwise it would drop
                // in again behind the horse it pulled out for.
                r.pulledout = true;
            }
            break;
        }
        case 4: {
            const int d = (r.lane == 1 ? 7 : r.lane == 2 ? 8 : 9) * w;
            r.left -= d;
            r.top += d;
            break;
        }
        case 5: {
            if (r.values.sqpos == 0 && r.top > 2620) halfcall(r, rng);
            const int sqpos = r.values.sqpos;
            const int leadspeed = speedof(callleader_);
            // A break made in halfcall puts 85 on the count, and each turn here takes one off.
            // While it lasts basestep is 5, set after the other rules so that it overrides them.
            // When it ends basestep goes to 9, which the rules that follow may still change.
            if (r.breakcount > 0) --r.breakcount;
            if (r.breakcount < 1 && r.basestep == 5) r.basestep = 9;
            // The last rule that holds stands: a runner sixth at the half with 700 of energy and
            // more speed than the leader gets 8 and then 10. The new basestep reaches the step
            // only on the next turn, since stepsize has already run, but the lane tests below see
            // it at once.
            if (sqpos > 1 && leadspeed < r.speed + 5 && r.energy > 600) r.basestep = 8;
            if (sqpos > 4 && r.energy > 400) r.basestep = 10;
            if ((sqpos == 2 || sqpos == 3) && r.lane == 2 && r.basestep == 7) r.basestep = 8;
            if (sqpos > 1 && r.basestep < 8) step += 1;
            if (r.breakcount > 0) r.basestep = 5;

            const bool blocked = anyinlane(r.lane, tops_.data(), r.top, std::min(r.top + 80, r.top + step + 80));
            if (!blocked) r.top += step;
            // A basestep of 9 or 10 keeps a runner in lane 2 here even when the rail is clear.
            // From lane 3 outward, any runner that is not breaking moves in when it can.
            if (r.lane == 2 && r.basestep < 9 && r.top > 2420 && r.breakcount < 1 &&
                !lanebusy(r, 1, false, r.top, 86)) {
                r.lane = 1;
                r.left += lanewidth;
            }
            if (r.lane > 2 && r.breakcount < 1 && !lanebusy(r, r.lane - 1, false, r.top, 86)) {
                --r.lane;
                r.left += lanewidth;
            }
            // Only a runner in lane 2 asks whether it is the lowest on the straight.
            if (r.lane == 2 && !anyabove(r.top) && !lanebusy(r, 1, false, r.top, 96)) {
                r.lane = 1;
                r.left += lanewidth;
                r.top += step;
            }
            // Pulling out needs pace in hand: a basestep of 8 or more from the rail, exactly 9 and
            // over 700 of energy from lane 2. The runner then gets the step that the traffic
            // denied it.
            if (blocked && r.lane == 1 && r.basestep > 7 && !lanebusy(r, 2, false, r.top - step, 83)) {
                r.lane = 2;
                r.left -= lanewidth;
                r.top += step;
            }
            if (blocked && r.lane == 2 && r.basestep == 9 && r.energy > 700 &&
                !lanebusy(r, 3, false, r.top - step, 83)) {
                r.lane = 3;
                r.left -= lanewidth;
                r.top += step;
            }
            // A breaking runner drifts out one lane at a time while there is room, as far as lane
            // 4.
            if (r.basestep == 5 && r.lane < 4 && r.breakcount > 0 &&
                !lanebusy(r, r.lane + 1, false, r.top - step, 83)) {
                ++r.lane;
                r.left -= lanewidth;
                r.top += step;
            }
            break;
        }
        case 6: {
            // Holds on entering the section only, and just for the runner that was tenth at the
            // half, so it takes a full field.
            if (before != 6 && r.values.sqpos == 10) {
                if (speedof(callleader_) < r.speed + 8) {
                    if (r.energy > 500) r.basestep = 8;
                    if (r.energy > 800) r.basestep = 9;
                }
            }
            const int d = (r.lane == 1 ? 5 : r.lane == 2 ? 6 : 7) * w;
            r.left += d;
            r.top += d;
            break;
        }
        case 7: {
            if (r.values.tqpos == 0 && r.top > 5879 && r.left > 6839) threequartercall(r);
            const bool blocked = anyinlane(r.lane, lefts_.data(), r.left, r.left + 80);
            if (!blocked) r.left += step;
            // The basestep brought along from earlier sections picks the side: below 7 the runner
            // moves in when it can, from 7 up it moves only outward, and only when blocked.
            if (r.lane > 1 && r.basestep < 7 && !lanebusy(r, r.lane - 1, true, r.left, 90)) {
                --r.lane;
                r.top -= lanewidth;
            }
            if (blocked && r.basestep > 6 && !lanebusy(r, r.lane + 1, true, r.left + step, 90)) {
                ++r.lane;
                r.top += lanewidth;
                r.left += step;
            }
            break;
        }
        case 8: {
            // Ahead on the final turn means both higher and further right, so this test asks for
            // top and left together.
            const bool blocked = anyinlane(r.lane, std::max(r.top - 60, r.top - step - 55), r.top, r.left);
            if (!blocked) {
                const int d = r.lane == 1 ? step - 1 : r.lane == 2 ? step + 1 : step + 2;
                r.left += d;
                r.top -= d;
            }
            break;
        }
        case 9: {
            // The diagonal turn leaves the lefts uneven, so lanes 1 to 5 are set on their columns:
            // lane 3 stands at 9360. Lane 1 gets 9120, which still passes the test for section 9.
            if (r.lane >= 1 && r.lane <= 5) r.left = startleft + lanewidth * (r.lane - 1);
            if (r.values.strpos == 0 && r.top < 5160) stretchcall(r);
            // A runner sixth or later at the stretch call gains 3 on every turn from there to the
            // finish.
            if (r.values.strpos > 5) step += 3;
            const bool blocked = anyinlane(r.lane, tops_.data(), std::max(r.top - 76, r.top - step - 76), r.top);
            if (!blocked) r.top -= step;
            if (blocked && !lanebusy(r, r.lane + 1, false, r.top + step, 76)) {
                ++r.lane;
                r.left += lanewidth;
                r.top -= step;
            }
            break;
        }
        default: break;
    }

    // lapflag is needed because the runners also pass this height in the opening section. The test
    // follows the move, so a runner finishes in the tick in which it gets there.
    if (r.lapflag && !r.finishedflag && r.top < finishtop) cross(r, &rng, false);
    // Written back whatever the section, because the runners that follow in this tick test against
    // these copies.
    lanes_[index] = r.lane;
    lefts_[index] = r.left;
    tops_[index] = r.top;
}

}  // namespace trevalon
