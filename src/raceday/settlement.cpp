/*
 * Pays and counts finishers one at a time, changing the world and record book in memory and
 * appending text lines to files as it goes. Both settle overloads lead to settleone, and the chart
 * pointer decides whether chart lines go to disk at once or wait in a PendingChart for writechart.
 * The small rule functions at the top hold the arithmetic and touch no state. Finishers must
 * arrive in crossing order, because the winner begins the chart afresh. endofrace comes last: it
 * saves horses and stables and only then settles claims. settlerace runs the whole sequence inside
 * one FileCommit.
 */
#include "raceday/settlement.hpp"

#include "data/commit.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/qualifierlists.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "raceday/chartfiles.hpp"
#include "season/racecodes.hpp"
#include "season/series.hpp"

#include <algorithm>
#include <string_view>

namespace trevalon {

namespace {

// The sum is made in 64 bits, so the addition itself cannot overflow the small field; clamp16 then
// brings the result back to the field's width.
void add16(std::int16_t& field, std::int64_t amount) { field = clamp16(std::int64_t{field} + amount); }
void add32(std::int32_t& field, std::int64_t amount) { field = clamp32(std::int64_t{field} + amount); }

// Gives the highest record number that may be indexed. Slot 0 is not a numbered record, so a
// vector of 151 reaches 150 even when the state claims 200. An empty vector gives -1, which makes
// checkrange refuse any number.
int count(int wanted, std::size_t size) { return std::min<int>(wanted, static_cast<int>(size) - 1); }

// Both ends are allowed values. When hi is below lo, no number passes.
void checkrange(int number, int lo, int hi, const std::string& file, const std::string& what) {
    if (number < lo || number > hi)
        throw FileError(file, what + signednumber(number) + " is outside " + std::to_string(lo) + ".." +
                                  std::to_string(hi));
}

}  // namespace

// Multiplying before dividing keeps the cents until the final cut. A purse of 1001 pays 500, 250,
// 130, 80 and 40, so one dollar of it goes to nobody.
std::int64_t pursesplit(std::int64_t purse, int place) {
    static constexpr std::int64_t percent[] = {50, 25, 13, 8, 4};
    if (place < 1 || place > 5 || purse <= 0) return 0;
    return purse * percent[place - 1] / 100;
}

// Division truncates toward zero, so the negative side is rounded as a positive number and then
// negated. A share of 7 gives 61 / 10 = 6, and -7 gives -6.
std::int64_t ownershare(std::int64_t share) {
    // Eight tenths of a whole number never ends in exactly a half, so this is plain rounding.
    return share >= 0 ? (share * 8 + 5) / 10 : -((-share * 8 + 5) / 10);
}

// A lower form is the better one: formafter raises the class when form falls far enough. From
// fifth place on, the place itself is added, so a seventh costs 7.
int formchange(int place) {
    switch (place) {
        case 1: case 2: return -15;
        case 3: return -8;
        case 4: return -5;
        default: return place;
    }
}

// Form must pass 35 in either direction to move the class; exactly -35 or 35 stays put. A win from
// form -25 gives -40, so form restarts at 0 and the class rises by one. An eighth from form 30
// gives 38, so form restarts at 0 and the class drops by one.
FormAndClass formafter(int form, int raceclass, int place) {
    std::int64_t f = std::int64_t{form} + formchange(place);
    std::int64_t c = raceclass;
    if (f < -35) {
        f = 0;
        ++c;
    } else if (f > 35) {
        f = 0;
        --c;
    }
    // The limit is applied after the form reset, so a class 10 horse that earns a rise stays at 10
    // but still has its form set to 0.
    c = std::clamp<std::int64_t>(c, 1, 10);
    return {clamp16(f), static_cast<int>(c)};
}

// With a record of 118 seconds and 2 fifths, another 118 and 2 takes it, while 118 and 3 does not.
// The fifths count only when the seconds are equal.
bool takesrecord(const RecordHolder& record, int seconds, int fifths) {
    return seconds < record.time || (seconds == record.time && fifths <= record.fifths);
}

bool beatsbest(int besttime, int besttimefifths, int seconds, int fifths) {
    return seconds < besttime || (seconds == besttime && fifths < besttimefifths);
}

HeatListEntry heatlistentry(int code, int place) {
    // The season's own table of heat groups, which the hub's finals read back.
    const HeatListRule* rule = heatlistrule(code);
    if (!rule || place < 1 || place > rule->places) return {};
    // Only the first heat's winner restarts the list; the other qualifying places add to it. That
    // winner therefore has to be settled before them, or their lines would be lost.
    return {rule->list, rule->names, rule->firstheat && place == 1};
}

std::string championshipnews(int theday, int code, const std::string& horsename) {
    const char* ending = nullptr;
    switch (code) {
        case 55: ending = " won the KMR Pacing Championship"; break;
        case 62: ending = " won the Baby Racer Championship"; break;
        case 72: ending = " won the KMR Championship"; break;
        default: return {};
    }
    // settleone passes the name padded to 20 characters, so the blanks are trimmed before the
    // ending is joined on.
    return racenewsstart(theday, code) + rtrimmed(horsename) + ending;
}

// The amount shown is the full purse share passed in, not the four fifths that reach the owner's
// cash.
std::string playerfinishnews(int theday, int code, const std::string& horsename, int place, std::int64_t share) {
    return racenewsstart(theday, code) + rtrimmed(horsename) + " finished #" + signednumber(place) + " and won " +
           formatmoney(share);
}

std::string finishlistline(int place, const std::string& horsename) {
    return signednumber(place) + " " + padded(horsename, 20);
}

namespace {

// The common body of both settle overloads. With a null chart the chart file is written directly;
// otherwise its lines collect in the caller's PendingChart. The steps share `name`, the padded
// copy of the horse's name, and `k`, the place.
RaceSettlement settleone(const std::filesystem::path& folder, World& world, RecordBook& book, const Race& race,
                         const Finisher& finisher, PendingChart* chart) {
    const int theday = race.day();
    const int code = race.racecode();
    const int k = finisher.place;

    // Every number is checked before anything changes.
    checkrange(finisher.horse, 1, count(world.state.numhorses, world.horses.size()), entryname(theday),
               "race" + signednumber(race.racenumber()) + " horse");
    checkrange(finisher.owner, 0, count(world.state.numstables, world.stables.size()), files::horses,
               "horse" + signednumber(finisher.horse) + " owner");
    checkrange(finisher.driver, 0, count(world.state.numdrivers, world.drivers.size()), files::drivers, "driver");
    checkrange(finisher.trainer, 0, count(world.state.numtrainers, world.trainers.size()), files::trainers,
               "trainer");

    // The checks above make these indexes valid. A number of 0 becomes a null pointer, which is
    // why each credit below tests its pointer first.
    HorseRecord& h = world.horses[static_cast<std::size_t>(finisher.horse)];
    StableRecord* s = finisher.owner > 0 ? &world.stables[static_cast<std::size_t>(finisher.owner)] : nullptr;
    DriverRecord* d = finisher.driver > 0 ? &world.drivers[static_cast<std::size_t>(finisher.driver)] : nullptr;
    TrainerRecord* t = finisher.trainer > 0 ? &world.trainers[static_cast<std::size_t>(finisher.trainer)] : nullptr;
    const std::string name = padded(h.name, 20);
    const int T = finisher.seconds;
    const int f = finisher.fifths;

    RaceSettlement out;
    out.place = k;

    // The record comes first: the winner's time before anything else of the race is written.
    if (k == 1) {
        // Trotters and pacers hold separate records, so a time is compared only with its own
        // gait's.
        RecordHolder& record = race.trotflag() ? book.trotter : book.pacer;
        if (takesrecord(record, T, f)) {
            record.name = name;
            record.time = T;
            record.fifths = f;
            record.race = racetitle(code);
            record.day = theday;
            record.year = world.state.theyear;
            out.newrecord = true;
        }
        // Dropping the kept lines mirrors startchartfile, which begins the file anew. The winner's
        // own line is added near the end of this function, so it becomes the first one in the
        // chart.
        if (chart) {
            chart->started = true;
            chart->lines.clear();
        } else {
            startchartfile(folder, theday, race.racenumber());
        }
        out.lblfin = finisher.values.fintime;
    }

    // Both results are worked out from the old form and class before either is stored. formafter
    // has already limited them, so the casts lose nothing.
    const FormAndClass fc = formafter(h.form, h.raceclass, k);
    h.form = static_cast<std::int16_t>(fc.form);
    h.raceclass = static_cast<std::int16_t>(fc.raceclass);

    // Day 169 still gives points and day 170 does not; from then on out.points keeps its 0.
    if (theday < pointsdeadline) {
        out.points = racepoints(code, k);
        add16(h.points, out.points);
    }

    if (const HeatListEntry heat = heatlistentry(code, k); heat.list != 0) {
        const std::string line = heat.byname ? qualifiernameline(name) : qualifiernumberline(finisher.horse);
        if (heat.startsfile)
            startqualifierlist(folder, heat.list, line);
        else
            appendqualifierlist(folder, heat.list, line);
    }

    if (k == 1) {
        // This runs before the player's finish line below, so a championship won by the player's
        // horse puts two lines in the paper, the title first. The text is appended to the file
        // before it is moved into the result.
        if (std::string news = championshipnews(theday, code, name); !news.empty()) {
            appendnews(folder, news);
            out.news.push_back(std::move(news));
        }
    }

    // Counters and money of driver, trainer and owner.
    if (t) {
        add16(t->races, 1);
        add16(t->careerraces, 1);
    }
    if (d) {
        add16(d->races, 1);
        add16(d->careerraces, 1);
    }
    if (k == 1) {
        if (d) {
            add16(d->wins, 1);
            add16(d->careerwins, 1);
        }
        if (t) {
            add16(t->wins, 1);
            add16(t->careerwins, 1);
        }
        if (s) add16(s->wins, 1);
    } else if (k == 2) {
        if (d) {
            add16(d->places, 1);
            add16(d->careerplaces, 1);
        }
        if (t) {
            add16(t->places, 1);
            add16(t->careerplaces, 1);
        }
        if (s) add16(s->places, 1);
    } else if (k == 3) {
        // A stable keeps no shows.
        if (d) {
            add16(d->shows, 1);
            add16(d->careershows, 1);
        }
        if (t) {
            add16(t->shows, 1);
            add16(t->careershows, 1);
        }
    }
    // The share is 0 from sixth place on, so the money steps need no test of the place.
    const std::int64_t share = pursesplit(racepurse(code), k);
    out.share = share;
    add32(h.careerprize, share);
    add32(h.prize, share);
    if (s) {
        // Cash and winnings take the owner's part, while prize records the full share: 250 adds
        // 200 to the first two and 250 to the third.
        add32(s->cash, ownershare(share));
        add32(s->prize, share);
        add32(s->winnings, ownershare(share));
    }
    // Driver and trainer have the full share added to their prize totals; no cash of theirs is
    // changed here.
    if (d) {
        add32(d->careerprize, share);
        add32(d->prize, share);
    }
    if (t) {
        add32(t->prize, share);
        add32(t->careerprize, share);
    }

    if (finisher.owner == playerstable) {
        std::string news = playerfinishnews(theday, code, name, k, share);
        appendnews(folder, news);
        out.news.push_back(std::move(news));
    }

    out.listline = finishlistline(k, name);

    // A start counts at any place, so a horse that comes fifth gains a race here and no win, place
    // or show.
    add16(h.races, 1);
    add16(h.careerraces, 1);
    if (s) add16(s->starts, 1);
    if (k == 1) {
        add16(h.wins, 1);
        add16(h.careerwins, 1);
    } else if (k == 2) {
        add16(h.places, 1);
        add16(h.careerplaces, 1);
    } else if (k == 3) {
        add16(h.shows, 1);
        add16(h.careershows, 1);
    }

    if (chart)
        chart->lines += chartline(name, finisher.values);
    else
        appendchartline(folder, theday, race.racenumber(), name, finisher.values);

    // Any finisher can improve its best time, not just the winner. Seconds and fifths are replaced
    // together, since they form one time.
    if (beatsbest(h.besttime, h.besttimefifths, T, f)) {
        h.besttime = clamp16(T);
        h.besttimefifths = clamp16(f);
    }
    return out;
}

}  // namespace

RaceSettlement settle(const std::filesystem::path& folder, World& world, RecordBook& book, const Race& race,
                      const Finisher& finisher) {
    return settleone(folder, world, book, race, finisher, nullptr);
}

// The caller must pass the same chart for the whole race and then call writechart, or the kept
// lines reach no file.
RaceSettlement settle(const std::filesystem::path& folder, World& world, RecordBook& book, const Race& race,
                      const Finisher& finisher, PendingChart& chart) {
    return settleone(folder, world, book, race, finisher, &chart);
}

void writechart(const std::filesystem::path& folder, const Race& race, PendingChart& chart) {
    const std::filesystem::path file = folder / chartfilename(race.day(), race.racenumber());
    // The same bytes the finisher-by-finisher writes leave: a file started by the winner
    // holds the lines from the winner's on; without a winner the lines go after what the
    // file already held.
    if (chart.started)
        writefileatomic(file, chart.lines);
    else if (!chart.lines.empty())
        appendtofile(file, chart.lines);
    // Reached only when the write did not throw, so after a failure the chart still holds its
    // lines.
    chart = PendingChart{};
}

// The order matters: history lines and the transfer file come first, then horses and stables are
// replaced, and claims are settled on top of the saved records.
EndOfRace endofrace(const std::filesystem::path& folder, World& world, const Race& race, const ClaimTicks& ticked,
                    Rng& rng, bool showhorses) {
    const int theday = race.day();
    const int numrace = race.racenumber();
    const std::string title = racetitle(race.racecode());

    // horse.dat and stable.dat are replaced together once the race's lines are out: both
    // temporaries are written first and made durable with one wait for the disk, then
    // renamed, so a failure on the way leaves both files as they were.
    StagedRewrites records;
    stagehorses(records, folder, world);
    // The horse number is checked again before it is used as an index. A bad one throws before the
    // commit below, so the staged horse file does not replace the old one.
    for (const Runner& r : race.runners()) {
        checkrange(r.horse, 1, count(world.state.numhorses, world.horses.size()), entryname(theday),
                   "race" + signednumber(numrace) + " horse");
        appendhistoryline(folder, world.horses[static_cast<std::size_t>(r.horse)].name, title, race.values(r.post),
                          theday, numrace);
    }
    writetransfer(folder, theday, numrace);
    // The chart file was closed with its last line.
    stagestables(records, folder, world);
    records.sync();
    records.commit();

    EndOfRace out;
    if (claimflagfor(race.racecode()) == 1) {
        // The array starts zeroed and is indexed by post, so a post without a runner stays 0. Only
        // a claiming race gets here, so other races draw nothing from rng at this stage.
        RacePosts posts{};
        for (const Runner& r : race.runners()) posts[static_cast<std::size_t>(r.post)] = r.horse;
        out.claims = settleclaims(folder, world, theday, race.racecode(), posts, ticked, rng);
    }
    out.autoannounce.clear();
    out.openpostrace = !showhorses;
    // Race numbers start at 1 and label indexes at 0, so race 12 gives 11.
    out.lblviewpast = numrace - 1;
    return out;
}

SettledRace settlerace(const std::filesystem::path& folder, World& world, RecordBook& book, Race& race,
                       const ClaimTicks& ticked, Rng& rng, bool showhorses) {
    SettledRace out;
    // Opened before the first finisher is settled and committed after endofrace, so an exception
    // anywhere between them skips the commit.
    FileCommit step(folder);
    // Nobody looks at the chart before the race is over, so its lines are kept until then and
    // the file is written once, before the end-of-race steps as it was closed before them.
    PendingChart chart;
    // One tick can return several finishers or none; settling them in the returned order keeps the
    // winner first.
    while (!race.over())
        for (const Finisher& f : race.tick(rng)) out.finishers.push_back(settle(folder, world, book, race, f, chart));
    writechart(folder, race, chart);
    out.end = endofrace(folder, world, race, ticked, rng, showhorses);
    step.commit();
    out.ticks = race.ticks();
    return out;
}

}  // namespace trevalon
