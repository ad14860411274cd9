// Whole races kept tick by tick in tests/golden/: any change to a rule of the oval, the clock,
// the calls or the finish shows as a changed line.
//
// When a rule is changed on purpose, write the files afresh and read the diff before committing:
//
//     TREVALON_REGENERATE_GOLDEN=1 ./build/trevalon_tests --gtest_filter='RaceGolden.*'
#include "racefixture.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace trevalon;
namespace fs = std::filesystem;

namespace {

const char* kindname(RaceEventKind k) {
    switch (k) {
        case RaceEventKind::quarter: return "quarter";
        case RaceEventKind::half: return "half";
        case RaceEventKind::threequarters: return "threequarters";
        case RaceEventKind::stretch: return "stretch";
        default: return "finish";
    }
}

// Doubles as the files show them; every length and margin is a whole number of hundredths.
std::string hundredths(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    return buf;
}

// One line a runner: post, section, lane, left, top, energy, basestep, breakcount.
void writerunners(std::ostream& out, const Race& race) {
    for (const Runner& r : race.runners())
        out << ' ' << r.post << ' ' << r.tracksection << ' ' << r.lane << ' ' << r.left << ' ' << r.top << ' '
            << r.energy << ' ' << r.basestep << ' ' << r.breakcount << '\n';
}

void writevalues(std::ostream& out, const RaceValues& v) {
    out << "    pos " << v.postpos << ' ' << v.fqpos << ' ' << v.sqpos << ' ' << v.tqpos << ' ' << v.strpos << ' '
        << v.finpos << " behind " << hundredths(v.fqbehind) << ' ' << hundredths(v.sqbehind) << ' '
        << hundredths(v.tqbehind) << ' ' << hundredths(v.strbehind) << " margin " << hundredths(v.finmargin)
        << " times [" << v.fqtime << "][" << v.sqtime << "][" << v.tqtime << "][" << v.strtime << "][" << v.fintime
        << "] lanes " << v.fqlane << ' ' << v.sqlane << ' ' << v.tqlane << ' ' << v.strlane << '\n';
}

// The whole race as text: the start, then every tick's clock, runners, calls and crossings,
// then every runner's race values and the generator's next draw.
struct Record {
    std::string text;
    bool broke = false;  // some runner broke stride
};
Record recordrace(World world, const RaceSetup& setup, std::uint64_t seed) {
    std::ostringstream out;
    bool broke = false;
    Rng rng(seed);
    auto race = startrace(world, setup, rng, fixture::fixedseed(seed));
    if (!race) return {"not run\n"};
    out << "race code " << race->racecode() << " runners " << race->runnercount() << " trot " << race->trotflag()
        << " spread " << race->spreadflag() << " topclass " << race->topclass() << " finalquarter "
        << race->finalquarterbase() << ' ' << race->finalquarterspan() << '\n';
    for (const Runner& r : race->runners())
        out << "  post " << r.post << " horse " << r.horse << " driver " << r.driver << " trainer " << r.trainer
            << '\n';
    out << "runner lines: post section lane left top energy basestep breakcount\n";
    writerunners(out, *race);
    std::size_t events = 0;
    while (!race->over()) {
        const auto finished = race->tick(rng);
        out << "tick " << race->ticks() << " clock " << race->hundredths() << ' ' << race->clockminutes() << ':'
            << race->clockseconds() << '.' << race->fifths() << " elapsed " << race->elapsedseconds() << " since "
            << race->secondssincewinner() << " tq " << race->tqseconds() << " speedfactor " << race->speedfactor()
            << " drive " << race->stretchdrive() << " leader " << race->callleader() << '\n';
        writerunners(out, *race);
        for (const Runner& r : race->runners()) broke = broke || r.breakcount > 0;
        for (; events < race->events().size(); ++events) {
            const RaceEvent& e = race->events()[events];
            out << "  call " << kindname(e.kind) << " post " << e.post << " order " << e.order << " [" << e.timetext
                << "]\n";
        }
        for (const Finisher& f : finished)
            out << "  finisher post " << f.post << " place " << f.place << " time " << f.seconds << '.' << f.fifths
                << " last " << f.last << " stopped " << f.stopped << " margin " << hundredths(f.values.finmargin)
                << '\n';
    }
    out << "over after " << race->ticks() << " ticks; tote [" << race->tote().lblfq << "][" << race->tote().lblsq
        << "][" << race->tote().lbltq << "][" << race->tote().lblfin << "]\n";
    for (const Runner& r : race->runners()) {
        out << "  post " << r.post << '\n';
        writevalues(out, r.values);
    }
    out << "next draw " << hundredths(rng.draw() * 1e6) << '\n';
    return {out.str(), broke};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

void checkgolden(const std::string& file, const std::string& actual) {
    const fs::path path = fs::path(TREVALON_TESTS_DIR) / "golden" / file;
    const char* regenerate = std::getenv("TREVALON_REGENERATE_GOLDEN");
    if (regenerate && std::string(regenerate) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path << "; write it with TREVALON_REGENERATE_GOLDEN=1";
    std::ostringstream kept;
    kept << in.rdbuf();
    const auto want = lines(kept.str());
    const auto got = lines(actual);
    int shown = 0;
    for (std::size_t i = 0; i < std::min(want.size(), got.size()) && shown < 5; ++i)
        if (want[i] != got[i]) {
            ADD_FAILURE() << file << " line " << i + 1 << "\n  kept: " << want[i] << "\n  now:  " << got[i];
            ++shown;
        }
    EXPECT_EQ(got.size(), want.size()) << file;
}

// The fixture field with a spread of classes, stamina and orders, so that the whole step and
// traffic table has a say.
World goldenworld(int gait) {
    World w = fixture::raceworld();
    for (int h = 1; h <= 10; ++h) {
        HorseRecord& horse = w.horses[static_cast<std::size_t>(h)];
        horse.raceclass = static_cast<std::int16_t>(1 + (3 * h) % 10);
        horse.stamina = static_cast<std::int16_t>(30 + 7 * h);
        horse.gait = static_cast<std::int16_t>(gait);
        horse.legwork = static_cast<std::int16_t>(20 + 6 * h);
    }
    return w;
}

}  // namespace

TEST(RaceGolden, PaceRace) {
    checkgolden("race_pace.txt", recordrace(goldenworld(2), fixture::racesetup(20, false), 11).text);
}

TEST(RaceGolden, TrotRaceWithABreakOfStride) {
    const Record record = recordrace(goldenworld(1), fixture::racesetup(105, false), 3);
    // The seed is chosen for a break at the half; the file would show it gone, this says why.
    EXPECT_TRUE(record.broke);
    checkgolden("race_trot.txt", record.text);
}

TEST(RaceGolden, HighSpeedRace) {
    RaceSetup s = fixture::racesetup(20, true);
    s.entries[8] = 0;  // nine runners
    s.trackroll = 93;  // a good track
    checkgolden("race_pace_highspeed.txt", recordrace(goldenworld(2), s, 5).text);
}
