#pragma once
// One race on the oval, from the press of "Next Race" to the last runner over the line.
//
// The raceway window, the tests and the benchmark all drive it the same way:
//
//     auto race = startrace(world, setup, rng);          // nullopt: too few runners, not run
//     while (race && !race->over())
//         for (const Finisher& f : race->tick(rng)) settle(f);
//
// The dots' positions in twips are the whole model of the track: each tick steps the clock
// and then gives every runner one turn in post order. The race neither knows nor cares
// whether anyone watches: the view accessors only read.
//
// What the raceway shows at the start is its own: the track condition (`trackcondition`,
// whether or not the race runs), "Day:" and "Race #" (`daylabel`, `racelabel`), the runners'
// dots (`dots()`; all hidden while "Dont Show Horses" is ticked and no always-watched horse
// runs), the empty tote times (`tote()`), the drivers' names (`driverof()`) and the card rows
// and claim boxes as at the posting. The settlement is handed each `Finisher` in the tick in
// which it crosses, and reads the rest from the race (`trotflag()`, `values(post)` after the
// last crossing for the history lines).
//
// Four choices of the race are the game's own, and the golden race files in tests/golden
// record them:
// - A runner that has crossed the line takes no further turns and makes no draws: it is
//   parked off the oval (`runturn`), and the field's draws go on without it.
// - Two posts with one driver: the lower post draws among the free drivers not already in
//   the field; with none left it keeps the shared driver, so the passes end.
// - A wide runner on the bottom straight (section 7) with a base step of 7 or more does not
//   move in towards the rail; only a slower one does.
// - A runner whose owner is 0 has no stable: it gets a freelance driver, no trainer, and
//   nobody is charged its rental or transport.
#include "data/random.hpp"
#include "raceday/racevalues.hpp"
#include "season/world.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace trevalon {

inline constexpr int raceposts = 10;
// Far above any real race (a mile takes about 1500 ticks, a third of that at high speed):
// only a race whose runners can no longer reach the line gets here.
inline constexpr int defaultticklimit = 100000;

// What the raceway hands the race start.
struct RaceSetup {
    int day = 0;         // theday
    int racenumber = 0;  // numrace, 1..12
    int racecode = 0;    // the slot's race-type code
    std::array<int, raceposts> entries{};  // raceentries: horse record numbers of posts 0..9, 0 empty
    int trackroll = 0;       // the day's roll 0..99
    bool highspeed = false;  // "High Speed Sim"
    int ticklimit = defaultticklimit;
};

// How the generator is seeded once the drivers are drawn. The game seeds from the clock;
// tests hand in a fixed seed (or nothing at all for a scripted generator).
using RaceSeeder = std::function<void(Rng&)>;
void clockseeder(Rng& rng);


// A runner as it crosses the line: everything the settlement reads about it.
struct Finisher {
    int post = 0;     // 0..9
    int horse = 0;    // horse record number
    int owner = 0;    // stable record number; 0 none
    int driver = 0;   // driver record number; 0 none (no driver free to take the horse)
    int trainer = 0;  // trainer record number; 0 none
    int place = 0;    // k: 1 the winner
    int seconds = 0;  // T: whole seconds of its time
    int fifths = 0;   // f: the fifths digit of its time
    bool last = false;    // the last runner: the race ends with this tick
    bool stopped = false; // placed by the tick limit, not by crossing the line
    // As they stand at the crossing: the winner's margin is 9999 and its fraction here; the
    // runner-up's crossing later sets the winning margin in the race's own values.
    RaceValues values;
    bool operator==(const Finisher&) const = default;
};

// The tote board's time labels.
struct ToteBoard {
    std::string lblfq, lblsq, lbltq, lblfin;
    bool operator==(const ToteBoard&) const = default;
};

// A call passed or the line crossed, for the window's commentary and board.
enum class RaceEventKind { quarter, half, threequarters, stretch, finish };
struct RaceEvent {
    int tick = 0;  // 1 for the first tick
    RaceEventKind kind = RaceEventKind::quarter;
    int post = 0;
    int order = 0;         // position at the call, or the finish place
    std::string timetext;  // the clock text the runner carries for it
    bool operator==(const RaceEvent&) const = default;
};

// One dot on the oval.
struct Dot {
    bool runner = false;    // a post without a runner has no dot on the oval
    bool finished = false;  // crossed: the dot is hidden (and parked at top 0 from its next turn)
    int left = 0, top = 0;  // twips, top-left corner of the dot's box
    int lane = 0;           // 1 the rail
    int section = 0;        // 1..9
    bool operator==(const Dot&) const = default;
};

// The state of one runner; read-only for everyone but the race.
struct Runner {
    int post = 0;
    int horse = 0;
    int owner = 0;
    int driver = 0;
    int trainer = 0;
    // The horse's values the race reads, fixed at the start.
    int speed = 0, acceleration = 0, legwork = 0, raceclass = 0, driverorders = 0, gait = 0;

    int left = 0, top = 0;
    int lane = 0;
    int tracksection = 1;
    int basestep = 7;
    int energy = 0;
    int breakcount = 0;
    bool lapflag = false;
    bool pulledout = false;
    bool finishedflag = false;
    RaceValues values;
    bool operator==(const Runner&) const = default;
};

// A race with fewer runners is not run: its posted horses are only taken off the day.
inline constexpr int minimumstarters = 7;

class Race;
// The race start: everything between the press and the first tick. Clears the entered
// horses' next race day; with fewer than 7 runners that is all, and nothing is returned.
// Otherwise charges the per-start costs, chooses drivers and trainers, sets every runner's
// start state and seeds the generator by `seeder` (after the driver and transport draws).
// An entry outside 0..numhorses, or an owner outside 0..numstables, is a FileError.
std::optional<Race> startrace(World& world, const RaceSetup& setup, Rng& rng,
                              const RaceSeeder& seeder = clockseeder);

class Race {
public:
    // Steps the clock and gives every runner its turn; returns the runners that crossed in this
    // tick, in the order they crossed (valid until the next tick). Does nothing once over.
    std::span<const Finisher> tick(Rng& rng);
    bool over() const { return over_; }
    int ticks() const { return ticks_; }

    // Race-wide values.
    int day() const { return day_; }
    int racenumber() const { return racenumber_; }
    int racecode() const { return racecode_; }
    int runnercount() const { return static_cast<int>(runners_.size()); }
    bool trotflag() const { return trotflag_; }
    bool spreadflag() const { return spreadflag_; }
    int topclass() const { return topclass_; }
    int finalquarterbase() const { return finalquarterbase_; }
    int finalquarterspan() const { return finalquarterspan_; }
    int speedfactor() const { return speedfactor_; }
    bool stretchdrive() const { return stretchdrive_; }
    int callleader() const { return callleader_; }  // a post, -1 before the first call

    // The clock.
    double hundredths() const { return hundredthstenths_ / 10.0; }
    int clockseconds() const { return clockseconds_; }
    int clockminutes() const { return clockminutes_; }
    int elapsedseconds() const { return elapsedseconds_; }
    int fifths() const { return fifths_; }
    int secondssincewinner() const { return secondssincewinner_; }
    int tqseconds() const { return tqseconds_; }
    bool winnerin() const { return winnerin_; }
    std::string plaintime() const;
    std::string paddedtime() const;

    // The runners in post order, and a post's runner (nullptr for a post without one).
    const std::vector<Runner>& runners() const { return runners_; }
    const Runner* runner(int post) const;
    // The post's race values as they stand now (after the race: what the history line carries).
    const RaceValues& values(int post) const;
    // Every post's dot, 0..9.
    std::array<Dot, raceposts> dots() const;
    // Drivers and trainers of posts 0..9 (0 for none and for a post without a runner).
    const std::array<int, raceposts>& driverof() const { return driverof_; }
    const std::array<int, raceposts>& trainerof() const { return trainerof_; }
    const ToteBoard& tote() const { return tote_; }
    // Every call and crossing so far, in the order they happened.
    const std::vector<RaceEvent>& events() const { return events_; }
    // Every finisher so far, in place order.
    const std::vector<Finisher>& finishers() const { return finishers_; }

private:
    friend std::optional<Race> startrace(World&, const RaceSetup&, Rng&, const RaceSeeder&);
    friend struct RaceTestAccess;
    Race() = default;

    void clockstep();
    void turn(std::size_t index, Rng& rng);  // a single turn, with the field read afresh
    void runturn(std::size_t index, Rng& rng);
    void readfield();
    void clearfield();
    int stepsize(Runner& r, Rng& rng);
    void quartercall(Runner& r);
    void halfcall(Runner& r, Rng& rng);
    void threequartercall(Runner& r);
    void stretchcall(Runner& r);
    void cross(Runner& r, Rng* rng, bool stopped);
    void stopatlimit();
    const Runner& leader(const Runner& self) const;
    int speedof(int post) const;
    bool lanebusy(const Runner& self, int lane, bool byleft, int at, int within) const;
    bool anyinlane(int lane, const int* at, int above, int below) const;
    bool anyinlane(int lane, int topabove, int topbelow, int leftabove) const;
    bool anyabove(int top) const;

    int day_ = 0, racenumber_ = 0, racecode_ = 0, trackroll_ = 0;
    bool highspeed_ = false;
    int ticklimit_ = defaultticklimit;
    bool trotflag_ = false, spreadflag_ = false;
    int topclass_ = 0, finalquarterbase_ = 0, finalquarterspan_ = 0;
    int speedfactor_ = 1;

    // The clock keeps tenths of a hundredth so that its sums are exact.
    int hundredthstenths_ = 0;
    int clockseconds_ = 0, clockminutes_ = 0, elapsedseconds_ = 0, fifths_ = 0;
    int secondssincewinner_ = 0, tqseconds_ = 0;
    bool seen3_ = false, seen5_ = false, seen6_ = false, seen7_ = false, winnerin_ = false;
    int fqcount_ = 0, sqcount_ = 0, tqcount_ = 0, strcount_ = 0, placecount_ = 0;
    bool stretchdrive_ = false;
    int callleader_ = -1;
    int winnerindex_ = -1;

    std::vector<Runner> runners_;
    std::array<int, raceposts> index_{};  // post -> index in runners_, -1 none
    std::array<int, raceposts> driverof_{}, trainerof_{};
    ToteBoard tote_;
    std::vector<RaceEvent> events_;
    std::vector<Finisher> finishers_;
    std::vector<Finisher> tickfinishers_;
    int ticks_ = 0;
    bool over_ = false;
    int stepsize_ = 0;  // of the turn being made
    int energyband_ = 0;
    bool plainrng_ = false;  // the generator of this tick draws its own way (`Rng::plain`)

    // The traffic tests ask every turn where the other runners stand, so their lanes and dots
    // are also kept side by side, read from the runners at each tick and kept up with every
    // turn. The runner whose turn it is, and the places past the last runner, stand in no lane
    // and above the oval, so that no test meets them.
    static constexpr std::size_t fieldsize = 12;  // every post, and whole blocks of four
    alignas(64) std::array<int, fieldsize> lanes_{}, lefts_{}, tops_{};
    int late_ = 0;  // runners in section 7 or beyond
    bool fieldstale_ = true;  // a runner was moved by hand (tests): read the field afresh
};

// Runs the race to its end without a pause, handing each finisher to `onfinish` as it
// crosses (the raceway's way when nobody watches). Returns the ticks run.
int runtofinish(Race& race, Rng& rng, const std::function<void(const Finisher&)>& onfinish);

// A driver free for hire (employer 0) drawn at random, skipping those in `taken`; 0 when
// there is none.
int freelancedriver(const World& world, Rng& rng, std::span<const int> taken = {});

// The track condition the tote board shows for the day's roll: "Fast", "Good" or "Sloppy".
std::string trackcondition(int trackroll);
// "Day: 5" and "Race # 3" as the raceway shows them when a race starts.
std::string daylabel(int day);
std::string racelabel(int racenumber);

// " 1: 5. 2" and " 1: 05. 2": the clock texts of the calls and the finish.
std::string plaintimetext(int minutes, int seconds, int fifths);
std::string paddedtimetext(int minutes, int seconds, int fifths);

// The clock's hundredths (in tenths of a hundredth) to the fifths digit; `previous` stands
// when no test holds (exactly 100).
int fifthsof(int hundredthstenths, int previous);

}  // namespace trevalon
