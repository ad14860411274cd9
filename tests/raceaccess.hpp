#pragma once
// Lets the race tests set up a position on the oval and make single turns and clock steps.
#include "raceday/race.hpp"

namespace trevalon {

struct RaceTestAccess {
    // The race reads its field afresh before its next turn, since the runner may be moved; a
    // runner moved again after a tick is fetched again through here.
    static Runner& runner(Race& race, int post) {
        race.fieldstale_ = true;
        return race.runners_[static_cast<std::size_t>(race.index_[static_cast<std::size_t>(post)])];
    }
    static void clockstep(Race& race) { race.clockstep(); }
    // One runner's turn as the tick loop makes it.
    static void turn(Race& race, int post, Rng& rng) {
        race.turn(static_cast<std::size_t>(race.index_[static_cast<std::size_t>(post)]), rng);
    }
    static int& hundredthstenths(Race& race) { return race.hundredthstenths_; }
    static int& clockseconds(Race& race) { return race.clockseconds_; }
    static int& clockminutes(Race& race) { return race.clockminutes_; }
    static int& elapsedseconds(Race& race) { return race.elapsedseconds_; }
    static int& secondssincewinner(Race& race) { return race.secondssincewinner_; }
    static int& tqseconds(Race& race) { return race.tqseconds_; }
    static int& topclass(Race& race) { return race.topclass_; }
    static int& fifths(Race& race) { return race.fifths_; }
    static int& fqcount(Race& race) { return race.fqcount_; }
    static int& sqcount(Race& race) { return race.sqcount_; }
    static int& tqcount(Race& race) { return race.tqcount_; }
    static int& strcount(Race& race) { return race.strcount_; }
    static int& callleader(Race& race) { return race.callleader_; }
    static bool& stretchdrive(Race& race) { return race.stretchdrive_; }
    static bool& winnerin(Race& race) { return race.winnerin_; }
    static bool& seen3(Race& race) { return race.seen3_; }
    static bool& seen5(Race& race) { return race.seen5_; }
    static bool& seen6(Race& race) { return race.seen6_; }
    static bool& seen7(Race& race) { return race.seen7_; }
    static int& finalquarterbase(Race& race) { return race.finalquarterbase_; }
    static int& finalquarterspan(Race& race) { return race.finalquarterspan_; }
    // Puts every runner far off the oval's straights so that it neither blocks nor is met.
    static void clearoval(Race& race) {
        race.fieldstale_ = true;
        int k = 0;
        for (Runner& r : race.runners_) {
            r.left = 100 + 300 * k++;
            r.top = 100;
            r.lane = 20;
            r.tracksection = 4;
        }
    }
};

}  // namespace trevalon
