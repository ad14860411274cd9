/*
 * Applies one day's costs, wear and chance events to stables, horses, retired horses and staff,
 * then saves the result. upkeepday loads the retired horses and calls upkeepcharges, which checks
 * counts, owners and employers before an Upkeep object changes anything. The steps share one
 * random generator and one news list, so their order decides both what is drawn and how the paper
 * reads. Record files are written only after the whole day has been worked out in memory.
 */
#include "raceday/upkeep.hpp"

#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace trevalon {

namespace {

using Field16 = std::int16_t HorseRecord::*;

std::string dayprefix(int theday) { return "Day #" + signednumber(theday); }

// Moves an amount out of cash and adds it to an expense ledger. Nothing checks that the money is
// there: cash of 100 charged 250 becomes -150, and the ledger grows by 250. Both sums are made in
// 64 bits before being clamped.
void charge(std::int32_t& cash, std::int32_t& ledger, std::int64_t amount) {
    cash = clamp32(static_cast<std::int64_t>(cash) - amount);
    ledger = clamp32(static_cast<std::int64_t>(ledger) + amount);
}


// --- Checks made before anything changes ---------------------------------------------

void checksizes(const World& w) {
    const SeasonState& s = w.state;
    // Records are numbered from 1 and slot 0 is extra, so 200 horses need at least 201 entries;
    // more are accepted. The negative tests come first because a negative count cast to size_t
    // would turn into a huge number.
    if (s.numhorses < 0 || s.numstables < 0 || s.numtrainers < 0 || s.numdrivers < 0 ||
        w.horses.size() < static_cast<std::size_t>(s.numhorses) + 1 ||
        w.stables.size() < static_cast<std::size_t>(s.numstables) + 1 ||
        w.trainers.size() < static_cast<std::size_t>(s.numtrainers) + 1 ||
        w.drivers.size() < static_cast<std::size_t>(s.numdrivers) + 1)
        throw std::invalid_argument("the upkeep was handed a world whose records do not match its counts");
}

// Owner 0 is accepted and means no stable. With skipfree set, unused slots may hold any owner
// number, which matches run passing over them. Retired horses are checked without it, because
// retiredday visits each of them.
void checkowners(const char* file, const std::vector<HorseRecord>& horses, int count, int numstables, bool skipfree) {
    for (int i = 1; i <= count; ++i) {
        const HorseRecord& h = horses[static_cast<std::size_t>(i)];
        if (skipfree && isfreeslot(h)) continue;
        if (h.owner < 0 || h.owner > numstables)
            throw FileError(file, "horse " + std::to_string(i) + " is owned by stable " + std::to_string(h.owner) +
                                      ", outside 0.." + std::to_string(numstables));
    }
}

// Only the upper limit is tested. A number below 1 is harmless to swapstaff, which reads it as out
// of work and does not use it as an index.
template <class R>
void checkemployers(const char* file, const std::vector<R>& staff, int count, int numstables) {
    for (int i = 1; i <= count; ++i) {
        const int e = staff[static_cast<std::size_t>(i)].employer;
        if (e > numstables)
            throw FileError(file, "record " + std::to_string(i) + " works for stable " + std::to_string(e) +
                                      ", beyond the " + std::to_string(numstables) + " stables");
    }
}

// --- The steps ---------------------------------------------------------------------------

class Upkeep {
public:
    // Keeps references to the world, the retired list and the generator, so they must outlive the
    // object. The day prefix is built once and opens each news line.
    Upkeep(World& w, std::vector<HorseRecord>& retired, Rng& rng)
        : w_(w), retired_(retired), rng_(rng), day_(dayprefix(w.state.theday)) {}

    // Charges and training are separate passes, so each horse has had its day before the first one
    // trains. Reordering or merging the loops would change the sequence of random draws, and with
    // it the day that a given generator state produces.
    std::vector<std::string> run() {
        for (int s = 1; s <= w_.state.numstables; ++s) stablecosts(w_.stables[static_cast<std::size_t>(s)]);
        for (int h = 1; h <= w_.state.numhorses; ++h)
            if (!isfreeslot(horse(h))) horseday(horse(h));
        for (int h = 1; h <= w_.state.numhorses; ++h)
            if (!isfreeslot(horse(h))) training(horse(h));
        // Slot 0 is no horse. upkeepcharges makes sure the list has at least that slot, so the
        // count cannot fall below 0.
        const int retiredcount = static_cast<int>(retired_.size()) - 1;
        for (int r = 1; r <= retiredcount; ++r) retiredday(retired_[static_cast<std::size_t>(r)]);
        swapstaff(w_.trainers, w_.state.numtrainers, "trainer");
        swapstaff(w_.drivers, w_.state.numdrivers, "driver");
        for (int h = 1; h <= w_.state.numhorses; ++h)
            if (!isfreeslot(horse(h))) auctionattwo(horse(h));
        // The news is moved out, so one object is good for one run.
        return std::move(news_);
    }

private:
    HorseRecord& horse(int h) { return w_.horses[static_cast<std::size_t>(h)]; }

    // Record 0, a stable that owns nothing and whose charges go nowhere.
    StableRecord& owner(int s) {
        // Horses without an owner go through the same charging code as the others. Their costs
        // land in this one scratch record, which is not part of the world.
        if (s == 0) return nobody_;
        return w_.stables[static_cast<std::size_t>(s)];
    }

    void stablecosts(StableRecord& st) {
        if (st.hands > 0) charge(st.cash, st.salaries, static_cast<std::int64_t>(handwage) * st.hands);

        // Each kind of building the stable has makes one draw of 1 to 10, multiplied by its count:
        // three barns and a draw of 4 cost 12. A kind it lacks makes no draw. With 2 hands, 4
        // buildings cost the normal sum, while 5 triple it.
        std::int64_t m = 0;
        std::int64_t buildings = 0;
        for (std::int16_t count : {st.stables, st.equipmentbarns, st.storagebarns, st.largesheds, st.smallsheds}) {
            buildings += count;
            if (count > 0) m += static_cast<std::int64_t>(rng_.uniform(1, 10)) * count;
        }
        // Fewer than one hand for every two buildings and the upkeep costs three times as much.
        if (buildings > 2 * static_cast<std::int64_t>(st.hands)) m *= 3;
        charge(st.cash, st.maintenance, m);

        bool repaired = false;
        bool lost = false;
        // A kind breaks on one value out of 0..99, at most once a day however many are owned. A
        // spare part saves the vehicle; without one the count drops. With a single part left and
        // two kinds breaking, the first is repaired and the second lost, so both news lines
        // appear.
        for (std::int16_t* kind : {&st.sliders, &st.aerogliders, &st.stealthriders}) {
            if (*kind <= 0) continue;
            if (rng_.uniform(0, 99) != 50) continue;
            if (st.sulkyparts < 1) {
                *kind = clamp16(*kind - 1);
                lost = true;
            } else {
                st.sulkyparts = clamp16(st.sulkyparts - 1);
                repaired = true;
            }
        }
        if (repaired) news_.push_back(day_ + "Your sulky broke and you used parts to fix it.");
        if (lost) news_.push_back(day_ + "Your Sulky Broke!");
    }

    // Takes up to `use` from a stock; true when the stock could not cover it.
    static bool usestock(std::int16_t& stock, int& use) {
        // `use` is also an output: it is cut down to what was really taken. A stock of 2 asked for
        // 3 ends at 0 with use 2 and returns true; a stock of 3 covers it and returns false. A
        // negative stock counts as empty.
        const int available = std::max<int>(stock, 0);
        bool short_ = false;
        if (use > available) {
            use = available;
            short_ = true;
        }
        stock = clamp16(std::max<std::int64_t>(0, static_cast<std::int64_t>(stock) - use));
        return short_;
    }

    // Off the property the owner pays the fee of its treatment; on it the horse eats from the
    // owner's stores. Returns whether the day was a poor one.
    bool stabling(const HorseRecord& h, StableRecord& st) {
        bool poor = false;
        if (h.onproperty == 1) {
            // The three needs are drawn before any stock is touched, so a shortage does not alter
            // the sequence of draws.
            int feed = rng_.uniform(1, 3);
            int supplies = rng_.uniform(0, 1);
            int vitamins = rng_.uniform(0, 1);
            // usestock has to stand on the left of the ||. With poor first, one shortage would
            // short-circuit the later calls and leave supplies and vitamins untaken.
            poor = usestock(st.feed, feed) || poor;
            poor = usestock(st.supplies, supplies) || poor;
            poor = usestock(st.vitamins, vitamins) || poor;
            // usestock has already reduced the amounts, so only what was taken is added. A feed
            // need of 3 from a stock of 2, with 1 of supplies and no vitamins, adds 3.
            st.feedroom = clamp16(static_cast<std::int64_t>(st.feedroom) + feed + supplies + vitamins);
        } else {
            const StablingTerms t = stablingterms(st.treatment);
            if (t.known) {
                charge(st.cash, st.stablefees, t.fee);
                // The chance is counted in 3000ths: with a poorchance of 100 the draws 0 to 99
                // make a poor day, about one in thirty. An unknown treatment costs nothing, draws
                // nothing and is not poor.
                poor = rng_.uniform(0, 2999) < t.poorchance;
            }
        }
        return poor;
    }

    void horseday(HorseRecord& h) {
        StableRecord& st = owner(h.owner);
        // Only an ungelded horse of sex 1 over age 2 outside the player's stable makes this draw,
        // and one value in 9000 gelds it. The flag then keeps it from being drawn again.
        if (h.owner != playerstable && h.sex == 1 && h.gelded != 1 && h.age > 2) {
            if (rng_.uniform(0, 8999) == 500) {
                h.gelded = 1;
                news_.push_back(day_ + "- " + rtrimmed(st.name) + " castrated their horse " + rtrimmed(h.name));
            }
        }
        h.dayssincerace = clamp16(static_cast<std::int64_t>(h.dayssincerace) + 1);
        if (h.ketoprofin == 1) charge(st.cash, st.extraexpenses, ketoprofincost);
        if (h.lasix == 1) charge(st.cash, st.extraexpenses, lasixcost);
        // Called for each horse whoever owns it, since it also takes the fee or the stores. The
        // result is used only for the player's horses, whose health moves by 0 or 1: down to no
        // less than 25 on a poor day, up to no more than 100 otherwise.
        const bool poor = stabling(h, st);
        if (h.owner == playerstable) {
            const int d = rng_.uniform(0, 1);
            h.health = poor ? static_cast<std::int16_t>(std::max(25, h.health - d))
                            : static_cast<std::int16_t>(std::min(100, h.health + d));
        }
    }

    void training(HorseRecord& h) {
        struct Line {
            Field16 flag;
            Field16 rating;
            bool twowinners;  // the double training wins on 50 and on 51
        };
        // Each row ties a training flag to the rating it can raise. Double training and speed
        // training both point to speed, so a horse with both pays twice and can gain twice in a
        // day.
        static constexpr std::array<Line, 6> lines{{
            {&HorseRecord::accelerationtraining, &HorseRecord::acceleration, false},
            {&HorseRecord::controltraining, &HorseRecord::control, false},
            {&HorseRecord::doubletraining, &HorseRecord::speed, true},
            {&HorseRecord::legworktraining, &HorseRecord::legwork, false},
            {&HorseRecord::speedtraining, &HorseRecord::speed, false},
            {&HorseRecord::staminatraining, &HorseRecord::stamina, false},
        }};
        StableRecord& st = owner(h.owner);
        for (const Line& l : lines) {
            if (h.*l.flag != 1) continue;
            // The fee is due whether or not the training succeeds, and also when the rating has
            // reached its cap.
            charge(st.cash, st.extraexpenses, trainingcost);
            const int d = rng_.uniform(0, 99);
            // One value in a hundred raises the rating by a point, two for double training. A win
            // at the cap changes nothing.
            const bool won = d == 50 || (l.twowinners && d == 51);
            std::int16_t& rating = h.*l.rating;
            if (won && rating < trainedratingcap) ++rating;
        }
    }

    // A retired horse costs its owner the same keep as a racing one, but a good day does not
    // restore health. The second draw is made only for the player's horse on a poor day.
    void retiredday(HorseRecord& h) {
        const bool poor = stabling(h, owner(h.owner));
        if (h.owner == playerstable && poor)
            h.health = static_cast<std::int16_t>(std::max(25, h.health - rng_.uniform(0, 1)));
    }

    template <class R>
    void swapstaff(std::vector<R>& staff, int count, const char* word) {
        // The first draw picks who may be fired, the second who may be hired, and each early
        // return skips the draws after it. Staff out of work or employed by the player are not
        // fired here.
        const int a = rng_.uniform(1, count);
        if (a < 1 || a > count) return;  // nobody to draw
        const int e = staff[static_cast<std::size_t>(a)].employer;
        if (e <= playerstable) return;
        const int b = rng_.uniform(1, count);
        // The replacement must be out of work. This also ends the case where both draws pick the
        // same person, who still has a job.
        if (staff[static_cast<std::size_t>(b)].employer >= 1) return;
        // Only 76 to 99 go through, so 24 of 100 otherwise suitable pairs are swapped.
        if (rng_.uniform(0, 99) <= 75) return;
        news_.push_back(day_ + " -" + rtrimmed(owner(e).name) + ": Fired " + word + " " +
                        rtrimmed(staff[static_cast<std::size_t>(a)].name) + " and hired " + word + " " +
                        rtrimmed(staff[static_cast<std::size_t>(b)].name));
        // One leaves as the other joins, so the stable keeps the same number of staff.
        staff[static_cast<std::size_t>(a)].employer = 0;
        staff[static_cast<std::size_t>(b)].employer = static_cast<std::int16_t>(e);
    }

    // Each horse under two makes one draw a day, and one value in 700 marks it for auction. The
    // price in the news comes from its current ratings.
    void auctionattwo(HorseRecord& h) {
        if (h.age >= 2) return;
        if (rng_.uniform(0, 699) != 50) return;
        h.auctionattwo = 1;
        news_.push_back(day_ + " -" + rtrimmed(owner(h.owner).name) + ": " + rtrimmed(h.name) +
                        " has been slated to be auctioned! " + formatmoney(slatedprice(h)));
    }

    World& w_;
    std::vector<HorseRecord>& retired_;
    Rng& rng_;
    std::string day_;
    StableRecord nobody_;
    std::vector<std::string> news_;
};

}  // namespace

// The `known` flag is what tells a listed treatment from any other number; stabling charges and
// draws only when it is set.
StablingTerms stablingterms(int treatment) {
    switch (treatment) {
        case 1: return {25, 100, true};
        case 2: return {38, 50, true};
        case 3: return {53, 25, true};
        case 4: return {89, 5, true};
        default: return {};
    }
}

// Speed counts double in the sum. Speed 60 with the other four ratings at 50 gives 320, which
// reaches the first four bounds and so selects the fifth price, 90000.
std::int64_t slatedprice(const HorseRecord& h) {
    // The auction's class ladder and its opening prices for an owner's horse.
    static constexpr std::array<int, 9> below{210, 240, 280, 310, 350, 390, 430, 450, 550};
    static constexpr std::array<std::int64_t, 10> price{20000,  50000,  60000,  70000,  90000,
                                                        180000, 300000, 610000, 800000, 9000000};
    const std::int64_t classsum = 2 * static_cast<std::int64_t>(h.speed) + h.acceleration + h.stamina + h.control + h.legwork;
    // k counts the bounds reached, and a sum equal to a bound takes the higher price. Nine bounds
    // need ten prices, so k is still a valid index when the sum passes the last one.
    std::size_t k = 0;
    while (k < below.size() && classsum >= below[k]) ++k;
    return price[k];
}

// If either the count file or the record file is absent, there are no retired horses. The result
// then still has the unused slot 0, because callers take the size less one as the number of
// horses. The count is checked against its limits before it is used to load records.
std::vector<HorseRecord> loadretiredforupkeep(const std::filesystem::path& folder) {
    if (!fileexists(folder / files::retiredcount)) return std::vector<HorseRecord>(1);
    const int count = readretiredcount(folder);
    if (count < 0 || count > maxretired)
        throw FileError(files::retiredcount, "a retired count of " + std::to_string(count) + ", outside 0.." +
                                                 std::to_string(maxretired));
    if (!fileexists(folder / files::retired)) return std::vector<HorseRecord>(1);
    return loadrecords<HorseRecord>(folder / files::retired, count);
}

std::vector<std::string> upkeepcharges(World& world, std::vector<HorseRecord>& retired, Rng& rng) {
    // The sizes go first because the checks below index the vectors up to those counts. A throw
    // from any of them comes before the first charge and the first draw.
    checksizes(world);
    if (retired.empty()) retired.resize(1);
    const int numstables = world.state.numstables;
    checkowners(files::horses, world.horses, world.state.numhorses, numstables, true);
    checkowners(files::retired, retired, static_cast<int>(retired.size()) - 1, numstables, false);
    checkemployers(files::trainers, world.trainers, world.state.numtrainers, numstables);
    checkemployers(files::drivers, world.drivers, world.state.numdrivers, numstables);
    return Upkeep(world, retired, rng).run();
}

void upkeepday(const std::filesystem::path& folder, World& world, const RecordBook& book, Rng& rng) {
    // Loaded before any charge is made, so a bad retired count stops the day while the world is
    // still unchanged.
    std::vector<HorseRecord> retired = loadretiredforupkeep(folder);
    const std::vector<std::string> news = upkeepcharges(world, retired, rng);
    // The record book and the news go out before the record files are staged, so an exception in
    // either leaves those four files unreplaced.
    writerecordbook(folder, book);
    for (const std::string& line : news) appendnews(folder, line);
    // The four record files are written out first and made durable with one wait for the
    // disk, then renamed in their order, so a failed write leaves all four as they were.
    StagedRewrites records;
    stagestables(records, folder, world);
    stagedrivers(records, folder, world);
    stagetrainers(records, folder, world);
    stagehorses(records, folder, world);
    records.sync();
    records.commit();
}

}  // namespace trevalon
