/*
 * Exercises the owner's card of a racing horse and the card of a retired one through the game's
 * own files. A test edits the fixture's records in memory, saves them, leaves a horse's name with
 * passhorse and then loads the card, so an edit made after the save stays unseen until the next
 * one. What a save did is judged by reading the record files back or comparing their bytes,
 * together with the messages collected by RecordingDialogs. The loaded card also carries what the
 * save needs later, such as the index found and whether horse.dat and stable.dat were read whole.
 */
#include "stable/horsesettings.hpp"

#include "cardfixture.hpp"
#include "data/dialogs.hpp"
#include "data/gamefiles.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::CardGame;

namespace {

using V = std::vector<std::string>;

// The count comes from the world in memory, not from the state file. Elements match record
// numbers, so horse 5 is element 5 and element 0 is no horse.
std::vector<HorseRecord> horsesonfile(const CardGame& g) {
    return loadrecords<HorseRecord>(g.path() / files::horses, g.w.state.numhorses);
}
StableRecord playeronfile(const CardGame& g) {
    return loadrecords<StableRecord>(g.path() / files::stables, g.w.state.numstables)[1];
}

// Horse 5 is the player's (stable 1); trainers 1 and 5 and drivers 1 and 5 work for stable 1.
OwnersCard openfive(CardGame& g, int handed = 5) {
    // The card is built from the files alone, so the records must be saved before it is loaded. A
    // test that changes the world again has to call openfive again to see the change.
    g.save();
    passhorse(g.path(), "Horse 5");
    return loadownerscard(g.path(), handed);
}

}  // namespace

TEST(OwnersCard, TheBoxesShowTheHorsesSettingsAndTheStaffSpeak) {
    CardGame g;
    HorseRecord& h = g.horse(5);
    // Ones and zeros are mixed so that a box filled from its neighbour's field, such as double
    // training from speed training, changes the list compared below.
    h.alwayswatch = 1, h.autoschedule = 1, h.doubletraining = 0, h.speedtraining = 1, h.staminatraining = 0;
    h.controltraining = 1, h.accelerationtraining = 0, h.legworktraining = 1, h.auctionattwo = 1;
    h.lasix = 0, h.ketoprofin = 1, h.driverorders = 4, h.onproperty = 1, h.age = 1;
    h.health = 40;
    h.stamina = 30;
    const OwnersCard c = openfive(g);
    // An assertion rather than an expectation, since nothing below has a meaning if the horse was
    // not found.
    ASSERT_EQ(c.foundindex, 5);
    EXPECT_TRUE(c.horsesread);
    EXPECT_TRUE(c.stablesread);
    const HorseSettings& s = c.settings;
    // One comparison of all the boxes prints the whole card on a failure. Three names differ
    // between card and record: chksellhorse holds auctionattwo, chkStableHorse holds onproperty
    // and Option1 holds driverorders.
    EXPECT_EQ((std::vector<int>{s.Alwayswatch, s.chkAutoSchedule, s.chkdouble, s.chkspeed, s.chkstamina, s.chkcontrol,
                                s.chkacceleration, s.chklegwork, s.chksellhorse, s.chklasix, s.chkketoprofin,
                                s.chkStableHorse, s.Option1}),
              (std::vector<int>{1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 1, 4}));
    EXPECT_TRUE(s.showAutoSchedule);
    EXPECT_TRUE(s.showStableHorse);
    EXPECT_TRUE(s.showsellhorse);
    EXPECT_EQ(c.onpropertyflag, 1);
    // Trainers 1 and 5 both work for the stable, as do drivers 1 and 5, and the card settles on
    // the higher index of each pair.
    EXPECT_EQ(c.trainerindex, 5);
    EXPECT_EQ(c.driverindex, 5);
    // The labels keep the padding of the record's fixed-width name, so the comparison needs all 25
    // characters.
    EXPECT_EQ(c.labels.lblTrainer, padded("Trainer 5", 25));
    EXPECT_EQ(c.labels.lblOwner, padded("Fixture Farms", 25));
    EXPECT_EQ(c.labels.Label6.rfind("Horse appears to be very weak and sick.", 0), 0u);
    EXPECT_NE(c.labels.Label6.find(" Lasix could be helpful."), std::string::npos);
    // The expected words come from the same functions the game offers, so these lines check which
    // driver and trainer are paired, not the wording itself.
    EXPECT_EQ(c.Label50, trainerondriver(&g.w.drivers[5], g.w.trainers[5]));
    EXPECT_EQ(c.Label52, driverontrainer(&g.w.drivers[5], g.w.trainers[5]));
    EXPECT_EQ(c.labels.ratings, ratingwords(g.horse(5), g.w.trainers[5]));
}

TEST(OwnersCard, WithoutADriverOrATrainerAndWithAnOrderOutOfRange) {
    CardGame g;
    // Both drivers have to go: with only driver 5 dismissed, driver 1 would still work for the
    // stable.
    g.w.drivers[1].employer = 0;
    g.w.drivers[5].employer = 0;
    g.horse(5).driverorders = 9;
    g.horse(5).age = 2;
    OwnersCard c = openfive(g);
    EXPECT_EQ(c.driverindex, 0);
    // Order 9 matches no button, and -1 stands for none chosen. The save at the end of this test
    // turns that -1 into a stored 0, so the 9 does not survive.
    EXPECT_EQ(c.settings.Option1, -1);
    EXPECT_FALSE(c.settings.showsellhorse);
    EXPECT_EQ(c.Label50, "We don't have a driver committed to us. ");
    EXPECT_EQ(c.Label52, "No driver available to comment.");

    // No trainer of the player's: no fall-back to another trainer, no ratings or staff words.
    g.w.trainers[1].employer = 0;
    g.w.trainers[5].employer = 0;
    c = openfive(g);
    EXPECT_EQ(c.trainerindex, 0);
    EXPECT_EQ(c.labels.lblTrainer, "");
    EXPECT_EQ(c.labels.ratings, RatingWords{});
    // The missing trainer takes precedence over the missing driver: there is still no driver, yet
    // the sentence about having none gives way to an empty label.
    EXPECT_EQ(c.Label50, "");
    EXPECT_EQ(c.Label52, "");
    EXPECT_FALSE(c.labels.Label6.empty());
    // An order none of the buttons holds is saved as "Let Driver Decide ".
    RecordingDialogs d;
    saveownerscard(g.path(), c, c.settings, d);
    EXPECT_EQ(horsesonfile(g)[5].driverorders, 0);
}

TEST(OwnersCard, SaveStoresEverySettingAndOnlyThem) {
    CardGame g;
    g.horse(5).age = 4;
    g.horse(5).auctionattwo = 1;  // the box is hidden at 4: the stored value goes back unchanged
    // Set on file and not touched on the card, so that a save which cleared the boxes nobody
    // changed would be noticed.
    g.horse(5).ketoprofin = 1;
    OwnersCard c = openfive(g);
    // Read after openfive has saved the world and before the card is saved, which makes it the
    // state that the card's save starts from.
    const auto before = horsesonfile(g);
    HorseSettings s = c.settings;
    EXPECT_FALSE(s.showsellhorse);
    s.Alwayswatch = 1, s.chkAutoSchedule = 1, s.chkdouble = 1, s.chkspeed = 1, s.chkstamina = 1, s.chkcontrol = 1;
    s.chkacceleration = 1, s.chklegwork = 1, s.chklasix = 1, s.Option1 = 5;
    RecordingDialogs d;
    saveownerscard(g.path(), c, s, d);
    EXPECT_TRUE(d.messages.empty());
    auto after = horsesonfile(g);
    // Building the expected record from the old one makes the comparison cover each field,
    // including those that have no box on the card.
    HorseRecord expected = before[5];
    expected.alwayswatch = 1, expected.autoschedule = 1, expected.doubletraining = 1, expected.speedtraining = 1;
    expected.staminatraining = 1, expected.controltraining = 1, expected.accelerationtraining = 1;
    expected.legworktraining = 1, expected.lasix = 1, expected.driverorders = 5;
    EXPECT_EQ(after[5], expected);
    EXPECT_EQ(after[5].auctionattwo, 1);
    EXPECT_EQ(after[5].ketoprofin, 1);
    // With horse 5 put back to its old record, one comparison shows that no other horse was
    // changed.
    after[5] = before[5];
    EXPECT_EQ(after, before);
    // The stall tick was left as loaded, so the stable's record, free stalls included, must be the
    // one the fixture saved.
    EXPECT_EQ(playeronfile(g), g.w.stables[1]);
}

TEST(OwnersCard, TheStallOnThePropertyIsTakenAndGivenBack) {
    // The first three columns are the input and the rest the outcome. Taking a stall lowers the
    // free count, 2 to 1, and leaving one raises it, 0 to 1. A count of 0 or below, such as -3,
    // refuses the horse and stays as it is. A null message means that nothing may be said, which
    // holds when the tick agrees with where the horse already stands.
    struct Case {
        int onproperty;
        int ticked;
        int freestalls;
        int onpropertyafter;
        int freestallsafter;
        const char* message;
    } cases[] = {
        {0, 1, 2, 1, 1, "Horse stabled on property"},
        {0, 1, 0, 0, 0, "Couldn't stable horse on property.  No room!"},
        {0, 1, -3, 0, -3, "Couldn't stable horse on property.  No room!"},
        {1, 0, 0, 0, 1, "Horse now stabled outside your property!"},
        {1, 1, 0, 1, 0, nullptr},
        {0, 0, 4, 0, 4, nullptr},
    };
    for (const Case& k : cases) {
        CardGame g;
        g.horse(5).onproperty = static_cast<std::int16_t>(k.onproperty);
        g.w.stables[1].freestalls = static_cast<std::int16_t>(k.freestalls);
        OwnersCard c = openfive(g);
        HorseSettings s = c.settings;
        // Only the copy gets the new tick. The card c keeps the horse's place as loaded, so the
        // save is given both the old state and the wanted one.
        s.chkStableHorse = k.ticked;
        RecordingDialogs d;
        saveownerscard(g.path(), c, s, d);
        // The streamed numbers name the failing row: 012 is a horse off the property, ticked, with
        // 2 stalls free.
        EXPECT_EQ(horsesonfile(g)[5].onproperty, k.onpropertyafter) << k.onproperty << k.ticked << k.freestalls;
        EXPECT_EQ(playeronfile(g).freestalls, k.freestallsafter) << k.onproperty << k.ticked << k.freestalls;
        EXPECT_EQ(d.messages, k.message ? V{k.message} : V{}) << k.onproperty << k.ticked << k.freestalls;
    }
}

TEST(OwnersCard, AReloadOfTheSameHorseKeepsThePlayersTickANewHandOverDoesNot) {
    CardGame g;
    g.horse(5).onproperty = 0;
    g.horse(9).onproperty = 0;
    OwnersCard c = openfive(g);
    // Both changes are made on the card and not saved. The reload is given this card as the
    // previous one and carries over the stall tick alone.
    c.settings.chkStableHorse = 1;
    c.settings.chklasix = 1;
    OwnersCard again = loadownerscard(g.path(), 5, &c);
    EXPECT_EQ(again.settings.chkStableHorse, 1);
    EXPECT_EQ(again.settings.chklasix, 0);  // unsaved changes are dropped
    // The flag still tells what is on file while the box shows the player's wish, so the two may
    // differ until the card is saved.
    EXPECT_EQ(again.onpropertyflag, 0);
    // Another horse handed over: its own box, whatever the previous horse's said.
    passhorse(g.path(), "Horse 9");
    OwnersCard other = loadownerscard(g.path(), 9, nullptr);
    EXPECT_EQ(other.settings.chkStableHorse, 0);
    // The previous card belongs to horse 5 and has its stall ticked. Carrying that over would move
    // horse 9 on the next save.
    other = loadownerscard(g.path(), 9, &c);
    EXPECT_EQ(other.settings.chkStableHorse, 0);
}

TEST(OwnersCard, SaveWritesNothingWhenTheHorseIsUnknownOrHorseDatWasShort) {
    CardGame g;
    g.save();
    passhorse(g.path(), "No Such Horse");
    OwnersCard c = loadownerscard(g.path(), 0);
    EXPECT_EQ(c.foundindex, 0);
    EXPECT_EQ(c.labels.Label1, "No Such Horse");
    EXPECT_EQ(c.settings, HorseSettings{});
    const std::string horses = g.file(files::horses), stables = g.file(files::stables);
    RecordingDialogs d;
    HorseSettings s;
    // The tick asks for a stall on purpose: without a found horse, the save must neither take one
    // nor say a word.
    s.chkStableHorse = 1;
    saveownerscard(g.path(), c, s, d);
    EXPECT_EQ(g.file(files::horses), horses);
    EXPECT_EQ(g.file(files::stables), stables);
    EXPECT_TRUE(d.messages.empty());

    // horse.dat cut short after horse 5: the horse is shown, and nothing is written back.
    writefileatomic(g.path() / files::horses, horses.substr(0, 6 * HorseRecord::length));
    passhorse(g.path(), "Horse 5");
    c = loadownerscard(g.path(), 5);
    EXPECT_EQ(c.foundindex, 5);
    // Six whole records remain, enough to show horse 5 but fewer than the state counts. Writing
    // such a list back would put blanks where the lost horses were, so the card only displays.
    EXPECT_FALSE(c.horsesread);
    s = c.settings;
    s.chkStableHorse = 1;
    s.Alwayswatch = 1;
    saveownerscard(g.path(), c, s, d);
    EXPECT_EQ(g.file(files::horses), horses.substr(0, 6 * HorseRecord::length));
    EXPECT_EQ(g.file(files::stables), stables);
    EXPECT_TRUE(d.messages.empty());

    // stable.dat short: the settings are saved, the horse stays where it stood.
    writefileatomic(g.path() / files::horses, horses);
    writefileatomic(g.path() / files::stables, stables.substr(0, 2 * StableRecord::length));
    // The card must be loaded again because the old one still says that horse.dat was not read
    // whole.
    c = loadownerscard(g.path(), 5);
    EXPECT_FALSE(c.stablesread);
    s = c.settings;
    s.chkStableHorse = 1;
    s.Alwayswatch = 1;
    saveownerscard(g.path(), c, s, d);
    EXPECT_EQ(horsesonfile(g)[5].alwayswatch, 1);
    // Stable 1 is within the two records left, yet the tick is passed over without a message.
    // Horse and stall count have to change together, and stable.dat may not be written from a
    // short read.
    EXPECT_EQ(horsesonfile(g)[5].onproperty, 0);
    EXPECT_EQ(g.file(files::stables), stables.substr(0, 2 * StableRecord::length));
    EXPECT_TRUE(d.messages.empty());
}

TEST(OwnersCard, ItsHistoryListsWordTheLeaderAndTheWinnerTheirOwnWay) {
    CardGame g;
    g.save();
    starthistoryfile(g.path(), "Horse 5");
    appendhistoryline(g.path(), "Horse 5", "Claiming Pace", trevalon::testing::placing(1, 9999), 23, 4);
    // The order of these calls decides the years: the claiming race is written first and becomes
    // the previous year's, while the open race added afterwards belongs to the current one.
    keepprevioushistory(g.path(), "Horse 5");
    appendhistoryline(g.path(), "Horse 5", "Open Pace", trevalon::testing::placing(1, 9999), 40, 2);
    passhorse(g.path(), "Horse 5");
    OwnersCard c = loadownerscard(g.path(), 5);
    // The blanks count: List5 has one after the dash and List11 has two.
    EXPECT_EQ(c.history.List5, (V{" 1 - "}));
    EXPECT_EQ(c.history.List11, (V{" 1 -  "}));
    // The lists in c.history are replaced in place. The last argument supplies this card's own way
    // of writing last year's lines, where List5 gains the NS.
    showpreviousyear(g.path(), c.labels, c.history, c.cardname, ownerscardlastyear);
    EXPECT_EQ(c.history.List1, (V{"Claiming Pace"}));
    EXPECT_EQ(c.history.List5, (V{" 1 - NS"}));
    EXPECT_EQ(c.history.List11, (V{" 1 -  "}));
}

TEST(OwnersCard, OnlyHorseDatIsSearched) {
    CardGame g;
    g.addretired("Old Timer");
    g.save();
    passhorse(g.path(), "Old Timer");
    // The name is held by retired record 1 only, and handing over that index does not help,
    // because the card looks in horse.dat.
    EXPECT_EQ(loadownerscard(g.path(), 1).foundindex, 0);
    // Two of one name: the handed record.
    g.horse(10).name = padded("Horse 5", 20);
    g.save();
    passhorse(g.path(), "Horse 5");
    EXPECT_EQ(loadownerscard(g.path(), 5).foundindex, 5);
    // With no index handed over, the later of the two horses of that name is taken, 10 rather than
    // 5.
    EXPECT_EQ(loadownerscard(g.path(), 0).foundindex, 10);
    EXPECT_FALSE(loadownerscard(g.path(), 10).settings.showStableHorse);  // stable 2's horse
}

TEST(RetiredCards, TheViewShowsFiguresTypeAndDeath) {
    CardGame g;
    HorseRecord& a = g.addretired("Old Timer");
    a.age = 12, a.sex = 1, a.gelded = 1, a.dead = 1, a.careerraces = 88, a.careerprize = 45000, a.prize = 10;
    g.addretired("Other One").age = 3;
    g.save();
    // The honours file gets its header before the first line is appended.
    writehonoursheader(g.path());
    appendhonour(g.path(), "Old Timer", "Horse of the Year, 2003");
    passhorse(g.path(), "Old Timer");
    const RetiredCard c = loadretiredcard(g.path(), 0);
    EXPECT_EQ(c.foundindex, 1);
    EXPECT_EQ(c.labels.Label1, "Old Timer");
    EXPECT_EQ(c.labels.lbltype, "Horse");
    EXPECT_EQ(c.labels.lblAge, "12");
    EXPECT_EQ(c.labels.lblcareerraces, "88");
    EXPECT_EQ(c.labels.lblcareerprize, "$45,000");
    EXPECT_EQ(c.labels.lblprize, "$10");
    EXPECT_EQ(c.labels.lstawards, (V{"Horse of the Year, 2003"}));
    EXPECT_EQ(c.labels.lblOwner, "");
    EXPECT_TRUE(c.Label4);

    // An active parent's name is not in retired.dat: the name alone.
    passhorse(g.path(), "Horse 3");
    const RetiredCard n = loadretiredcard(g.path(), 0);
    EXPECT_EQ(n.foundindex, 0);
    // Default labels with just the name set, so that the comparison fails if any other label was
    // filled for a horse that was not found.
    CardLabels expected;
    expected.Label1 = "Horse 3";
    EXPECT_EQ(n.labels, expected);
    EXPECT_FALSE(n.Label4);

    // The handed retired record decides between two of one name.
    g.addretired("Old Timer").age = 20;
    g.save();
    passhorse(g.path(), "Old Timer");
    EXPECT_EQ(loadretiredcard(g.path(), 1).labels.lblAge, "12");
    // The new horse is retired record 3. Without a handed index the last match wins, which gives
    // age 20, while index 1 leads to the first one, aged 12.
    EXPECT_EQ(loadretiredcard(g.path(), 0).labels.lblAge, "20");

    // Before the first retirement there is no retired.dat: no horse is found, nothing fails.
    CardGame fresh;
    passhorse(fresh.path(), "Old Timer");
    EXPECT_EQ(loadretiredcard(fresh.path(), 0).foundindex, 0);
    // A retired.dat shorter than its count is a fault of the files.
    writefileatomic(g.path() / files::retired, g.file(files::retired).substr(0, HorseRecord::length));
    // One record is left where the count now asks for three. A missing file before the first
    // retirement is accepted, but a short one throws.
    EXPECT_THROW(loadretiredcard(g.path(), 0), FileError);
}

TEST(RetiredCards, ReturnSettlesTheStallAndWritesBackTheRecordsRead) {
    CardGame g;
    g.addretired("On Property").onproperty = 1;
    g.addretired("Off Property");
    g.w.stables[1].freestalls = 0;
    g.save();
    const std::string retired = g.file(files::retired);

    // Left as they stood, neither moves a stall or says a word.
    RecordingDialogs d;
    for (const char* name : {"On Property", "Off Property"}) {
        passhorse(g.path(), name);
        RetiredCard c = loadretiredcard(g.path(), 0);
        // The box goes back exactly as it was loaded, so there is no change to settle.
        returnretiredcard(g.path(), c, c.chkstable, d);
    }
    EXPECT_TRUE(d.messages.empty());
    EXPECT_EQ(g.file(files::retired), retired);
    EXPECT_EQ(playeronfile(g).freestalls, 0);

    // Ticked with no free stall: refused.
    RetiredCard off = loadretiredcard(g.path(), 2);
    // The name last passed is still the loop's second one, so index 2 and the name agree.
    returnretiredcard(g.path(), off, true, d);
    EXPECT_EQ(d.messages, (V{"Couldn't stable horse on property.  No room!"}));
    EXPECT_EQ(g.file(files::retired), retired);

    // Cleared: the stall comes back; then the other one takes it.
    passhorse(g.path(), "On Property");
    RetiredCard on = loadretiredcard(g.path(), 0);
    EXPECT_TRUE(on.chkstable);
    // The stall must be given back first: the stable has none free, and the other horse could not
    // move in otherwise.
    returnretiredcard(g.path(), on, false, d);
    EXPECT_EQ(d.messages.back(), "Horse now stabled outside your property!");
    EXPECT_EQ(playeronfile(g).freestalls, 1);
    passhorse(g.path(), "Off Property");
    // A fresh load is needed because a return writes back the records the card read. The earlier
    // card was read while the first horse still had its stall and would put it back there.
    off = loadretiredcard(g.path(), 0);
    returnretiredcard(g.path(), off, true, d);
    EXPECT_EQ(d.messages.back(), "Horse stabled on property");
    EXPECT_EQ(playeronfile(g).freestalls, 0);
    const auto after = loadrecords<HorseRecord>(g.path() / files::retired, 2);
    EXPECT_EQ(after[1].onproperty, 0);
    EXPECT_EQ(after[2].onproperty, 1);
    // Exactly the records read: as many as treva.ddd counts, whatever horse.dat holds.
    EXPECT_EQ(g.file(files::retired).size(), 2 * HorseRecord::length);

    // A name retired.dat does not hold changes nothing.
    passhorse(g.path(), "Horse 5");
    RetiredCard none = loadretiredcard(g.path(), 0);
    const std::string bytes = g.file(files::retired);
    // The tick asks for a stall, yet with no retired horse found the file must keep its bytes.
    returnretiredcard(g.path(), none, true, d);
    EXPECT_EQ(g.file(files::retired), bytes);
}
