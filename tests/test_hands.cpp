/*
 * Checks the window for hiring and firing stable hands, where a hand takes two free equipment
 * spaces and gives them back when fired. loadhands reads the game into a window, hirehand and
 * firehand change only that copy in memory, and handsexit writes it out, so a test compares folder
 * snapshots to see when the disk changes. The load is also shown to fail when a record file or the
 * player's stable is absent.
 */
#include "stable/hands.hpp"

#include "data/errors.hpp"
#include "data/recordfile.hpp"
#include "gamefolder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

// Record 1 is the player's stable. The values go through the file, so this has to run after the
// world is written and before loadhands.
void setplayer(const GameFolder& f, std::int32_t hands, std::int16_t room) {
    auto s = loadrecords<StableRecord>(f / files::stables, 4);
    s[1].hands = hands;
    s[1].equipmentroom = room;
    saverecords(f / files::stables, s, 4);
}

}  // namespace

TEST(StableHands, HiresAndFiresOneHandAClickWithTheSpacesTheyTake) {
    const std::string hired = "You hired a hand!";
    const std::string noroom = "You don't have enough room for him to put his equipment.  You cannot hire him!";
    const std::string fired = "You fired a hand!";
    const std::string none = " You have none to fire!";
    const std::string full = "Your stable cannot count any more free equipment spaces.  You cannot fire him!";
    struct Case {
        const char* what;
        std::int32_t hands;
        std::int16_t room;
        std::string clicks;  // h hire, f fire
        std::vector<std::string> messages;
        std::int32_t handsafter;
        std::int16_t roomafter;
    };
    // Three hires take 6 spaces down to 0, and one fire brings back 2, leaving 2 hands. Spaces are
    // a 16-bit count: firing at 32765 reaches 32767 exactly, while at 32766 it would need 32768
    // and is refused. With hands at 2147483647 the count stays put, though the hire still takes
    // its two spaces.
    const Case cases[] = {
        {"exactly two spaces", 0, 2, "h", {hired}, 1, 0},
        {"one space", 0, 1, "h", {noroom}, 0, 1},
        {"no building, no space", 0, 0, "hh", {noroom, noroom}, 0, 0},
        {"three hired, one fired", 0, 6, "hhhf", {hired, hired, hired, fired}, 2, 2},
        {"none to fire", 0, 4, "f", {none}, 0, 4},
        {"a fire that would pass the top of the spaces", 3, 32766, "f", {full}, 3, 32766},
        {"a fire up to the top of the spaces", 3, 32765, "f", {fired}, 2, 32767},
        {"hands at the top of their count", 2147483647, 2, "h", {hired}, 2147483647, 0},
    };
    for (const Case& c : cases) {
        GameFolder f;
        SmallWorld().writeto(f);
        setplayer(f, c.hands, c.room);
        // Taken after setplayer, so the comparison below sees only what the clicks did.
        const auto before = f.snapshot();
        HandsWindow w = loadhands(f.path());
        RecordingDialogs d;
        for (char k : c.clicks) k == 'h' ? hirehand(w, d) : firehand(w, d);
        EXPECT_EQ(d.messages, c.messages) << c.what;
        EXPECT_EQ(w.world.stables[1].hands, c.handsafter) << c.what;
        EXPECT_EQ(w.world.stables[1].equipmentroom, c.roomafter) << c.what;
        EXPECT_EQ(f.snapshot(), before) << "only Exit writes: " << c.what;
    }
}

TEST(StableHands, TheCountCarriesItsLeadingBlank) {
    GameFolder f;
    SmallWorld().writeto(f);
    setplayer(f, 3, 0);
    EXPECT_EQ(handscount(loadhands(f.path())), "Current # of hands: 3");
    // The window is loaded afresh for the next line, which is how the new count reaches it.
    setplayer(f, 0, 0);
    EXPECT_EQ(handscount(loadhands(f.path())), "Current # of hands: 0");
}

TEST(StableHands, ExitWritesTheStablesAndNothingElse) {
    GameFolder f;
    SmallWorld().writeto(f);
    // Two hires from 1 hand and 5 spaces give 3 hands and 5 - 4 = 1 space.
    setplayer(f, 1, 5);
    auto before = f.snapshot();
    const auto stablesbefore = loadrecords<StableRecord>(f / files::stables, 4);
    HandsWindow w = loadhands(f.path());
    RecordingDialogs d;
    hirehand(w, d);
    hirehand(w, d);
    handsexit(w);
    auto after = f.snapshot();
    auto stables = loadrecords<StableRecord>(f / files::stables, 4);
    // Built from the old record with two fields replaced, so a change to another field of the
    // player's stable fails the comparison.
    StableRecord want = stablesbefore[1];
    want.hands = 3;
    want.equipmentroom = 1;
    EXPECT_EQ(stables[1], want);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(stables[static_cast<std::size_t>(i)], stablesbefore[static_cast<std::size_t>(i)]);
    // With the stable file taken out of both snapshots, the rest of the folder must be identical.
    after.erase(files::stables);
    before.erase(files::stables);
    EXPECT_EQ(after, before);
}

TEST(StableHands, TheLoadNeedsEveryRecordFileAndThePlayersStable) {
    for (const char* file : {files::horses, files::trainers, files::stables, files::drivers, files::state}) {
        // A fresh folder for each name, so exactly one file is absent at a time.
        GameFolder f;
        SmallWorld().writeto(f);
        std::filesystem::remove(f / file);
        EXPECT_THROW(loadhands(f.path()), FileError) << file;
    }
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    SeasonState s = w.state();
    // The stable file is still there and whole; it is the count in the state file that leaves no
    // room for record 1.
    s.numstables = 0;
    writestatefile(f.path(), s);
    // A plain throw check could not look at the file the error names. ADD_FAILURE is reached only
    // if the load returns.
    try {
        loadhands(f.path());
        ADD_FAILURE() << "a game without the player's stable was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), "stable.dat");
    }
}
