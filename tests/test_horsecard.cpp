#include "records/horsecard.hpp"

#include "cardfixture.hpp"
#include "data/gamefiles.hpp"
#include "data/statefiles.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::CardGame;
using trevalon::testing::placing;

namespace {

using V = std::vector<std::string>;

// Horse 6 of stable 2 (whose trainer is the last of its two, trainer 6) with a season of two races.
void sixwithhistory(CardGame& g) {
    HorseRecord& h = g.horse(6);
    h.age = 4;
    h.sex = 1;
    h.gelded = 1;
    h.gait = 2;
    h.health = 86;
    h.form = -13;
    h.seriesentry = 1;
    h.races = 2, h.wins = 1, h.places = 0, h.shows = 1, h.prize = 12500;
    h.careerraces = 30, h.careerwins = 9, h.careerplaces = 5, h.careershows = 4, h.careerprize = 1234567;
    h.nextday = 45;
    h.dayssincerace = 3;
    h.besttime = 115, h.besttimefifths = 3;
    h.father = padded("Old Sire", 20);
    h.mother = padded("Unknown", 20);
    h.speed = 62;
    g.save();
    starthistoryfile(g.path(), h.name);
    appendhistoryline(g.path(), h.name, "Claiming Pace", placing(1, 9999), 23, 4);
    appendhistoryline(g.path(), h.name, "Open Pace", placing(3, 2.5), 30, 11);
    writehonoursheader(g.path());
    appendhonour(g.path(), h.name, "Winner of the June Bug, 2001");
    appendhonour(g.path(), "Horse 7", "Not this one");
    appendhonour(g.path(), h.name, "Stable record, 2002");
}

}  // namespace

TEST(HorseCard, ShowsTheHorseItsHistoryHonoursAndTrainer) {
    CardGame g;
    sixwithhistory(g);
    passhorse(g.path(), "Horse 6");
    EXPECT_EQ(g.file(files::pass), padded("Horse 6", 20));

    const HorseCard c = loadhorsecard(g.path(), 0);
    EXPECT_EQ(c.foundindex, 6);
    EXPECT_FALSE(c.foundretired);
    EXPECT_EQ(c.trainerindex, 6);
    const CardLabels& l = c.labels;
    EXPECT_EQ(l.Label1, "Horse 6");
    EXPECT_EQ(l.lblOwner, padded("Stable 2", 25));
    EXPECT_EQ(l.lblTrainer, padded("Trainer 6", 25));
    EXPECT_EQ(l.lblAge, "4");
    EXPECT_EQ(l.lbltype, "Gelding");
    EXPECT_EQ(l.lblGait, "Pacer");
    EXPECT_EQ(l.lblfather, padded("Old Sire", 20));
    EXPECT_EQ(l.lblmother, padded("Unknown", 20));
    EXPECT_EQ(l.lbltime, "1: 55.3");
    EXPECT_EQ((V{l.lblraces, l.lblwin, l.lblplace, l.lblshow, l.lblprize}), (V{"2", "1", "0", "1", "$12,500"}));
    EXPECT_EQ((V{l.lblcareerraces, l.lblcareerwin, l.lblcareerplace, l.lblcareershow, l.lblcareerprize}),
              (V{"30", "9", "5", "4", "$1,234,567"}));
    EXPECT_EQ(l.lblscheduled, "Next day scheduled:  45");
    EXPECT_EQ(l.lbllastrace, "Day(s) since last race:  3");
    EXPECT_EQ(l.lstawards, (V{"Winner of the June Bug, 2001", "Stable record, 2002"}));
    EXPECT_EQ(l.Label6, "Horse is in solid shape. Has been doing very well lately.Entered in pacing series race!");
    EXPECT_EQ(l.ratings, ratingwords(g.horse(6), g.w.trainers[6]));
    EXPECT_FALSE(c.Label7);

    // This season's rows: the leader at a call shows "NS", the winner's margin a blank.
    const HistoryRows& r = c.history;
    EXPECT_EQ(r.List1, (V{"Claiming Pace", "Open Pace"}));
    EXPECT_EQ(r.List2, (V{"4", "4"}));
    EXPECT_EQ(r.List3, (V{" 3 - 1 1/4o", " 3 - 1 1/4o"}));
    EXPECT_EQ(r.List5, (V{" 1 - NS", " 1 - NS"}));
    EXPECT_EQ(r.List7, (V{" 2 - 1/2oo", " 2 - 1/2oo"}));
    EXPECT_EQ(r.List9, (V{" 2 -  12", " 2 -  12"}));
    EXPECT_EQ(r.List11, (V{" 1 -  ", " 3 - 2 1/2"}));
    EXPECT_EQ(r.List13, (V{"0: 29. 1", "0: 29. 1"}));
    EXPECT_EQ(r.List17, (V{"1: 56. 4", "1: 56. 4"}));
    EXPECT_EQ(r.rowday, (std::vector<int>{23, 30}));
    EXPECT_EQ(r.rowrace, (std::vector<int>{4, 11}));

    // A row click names that race's chart; a row the lists do not hold does nothing.
    EXPECT_TRUE(historyrowclick(g.path(), r, 1));
    EXPECT_EQ(readtransfer(g.path()), (ChartChoice{30, 11}));
    EXPECT_FALSE(historyrowclick(g.path(), r, 2));
    EXPECT_FALSE(historyrowclick(g.path(), r, -1));
    EXPECT_EQ(readtransfer(g.path()), (ChartChoice{30, 11}));
}

TEST(HorseCard, PreviousYearHasItsOwnMarginsAndNoHonours) {
    CardGame g;
    sixwithhistory(g);
    keepprevioushistory(g.path(), g.horse(6).name);
    passhorse(g.path(), "Horse 6");
    HorseCard c = loadhorsecard(g.path(), 0);
    EXPECT_TRUE(c.history.List1.empty());  // the season has started again
    showpreviousyear(g.path(), c.labels, c.history, c.cardname, horsecardlastyear);
    EXPECT_EQ(c.labels.Label1, padded("Horse 6", 20));
    EXPECT_TRUE(c.labels.lstawards.empty());
    EXPECT_EQ(c.labels.lblOwner, padded("Stable 2", 25));
    EXPECT_EQ(c.history.List5, (V{" 1 - ", " 1 - "}));
    EXPECT_EQ(c.history.List11, (V{" 1 -  -", " 3 - 2 1/2"}));
    EXPECT_EQ(c.history.rowday, (std::vector<int>{23, 30}));

    // A horse with no previous season shows empty lists.
    showpreviousyear(g.path(), c.labels, c.history, padded("Horse 9", 20), horsecardlastyear);
    EXPECT_EQ(c.history.size(), 0u);
    EXPECT_TRUE(c.history.rowday.empty());
}

TEST(HorseCard, TheHandedRecordDecidesBetweenTwoHorsesOfOneName) {
    CardGame g;
    g.horse(9).name = padded("Twin", 20);
    g.horse(9).age = 3;
    g.horse(14).name = padded("Twin", 20);
    g.horse(14).age = 7;
    g.save();
    passhorse(g.path(), "Twin");
    EXPECT_EQ(loadhorsecard(g.path(), 9).foundindex, 9);
    EXPECT_EQ(loadhorsecard(g.path(), 9).labels.lblAge, "3");
    EXPECT_EQ(loadhorsecard(g.path(), 14).foundindex, 14);
    // Without a record, or with one that no longer carries the name, the last of the name.
    EXPECT_EQ(loadhorsecard(g.path(), 0).foundindex, 14);
    EXPECT_EQ(loadhorsecard(g.path(), 3).foundindex, 14);
    EXPECT_EQ(loadhorsecard(g.path(), 5000).foundindex, 14);
    EXPECT_EQ(findcardhorse(g.w.horses, padded("Twin", 20), -4), 14);
}

TEST(HorseCard, ANameOnlyInRetiredDatAndANameNowhere) {
    CardGame g;
    HorseRecord& old = g.addretired("Old Timer");
    old.age = 15;
    old.sex = 2;
    old.owner = 1;
    old.careerwins = 40;
    old.gait = 1;
    g.addretired("Old Timer").age = 16;  // the last of the name wins
    g.save();

    passhorse(g.path(), "Old Timer");
    HorseCard r = loadhorsecard(g.path(), 0);
    EXPECT_TRUE(r.foundretired);
    EXPECT_EQ(r.foundindex, 2);
    EXPECT_EQ(r.labels.lblAge, "16");
    EXPECT_EQ(r.labels.lblOwner, "");  // owner 0, no stable
    // The handed record is a horse.dat record: it cannot pick a retired horse.
    EXPECT_EQ(loadhorsecard(g.path(), 1).foundindex, 2);

    // A name in neither file: the name and its history, nothing made up of an empty record.
    passhorse(g.path(), "Nobody At All");
    starthistoryfile(g.path(), "Nobody At All");
    appendhistoryline(g.path(), "Nobody At All", "Maiden Trot", placing(2, 1), 5, 2);
    writehonoursheader(g.path());
    const HorseCard n = loadhorsecard(g.path(), 7);
    EXPECT_EQ(n.foundindex, 0);
    CardLabels expected;
    expected.Label1 = "Nobody At All";
    EXPECT_EQ(n.labels, expected);
    EXPECT_FALSE(n.Label7);
    EXPECT_EQ(n.history.List1, (V{"Maiden Trot"}));
}

TEST(HorseCard, WhoSpeaksWhenTheOwnerHasNoTrainer) {
    CardGame g;
    // Stable 3 loses its trainer: the player's trainer (the last of stable 1's, trainer 5) speaks.
    g.w.trainers[3].employer = 0;
    g.save();
    passhorse(g.path(), "Horse 3");  // horse 3 is stable 3's
    HorseCard c = loadhorsecard(g.path(), 0);
    EXPECT_EQ(c.trainerindex, 5);
    EXPECT_EQ(c.labels.lblTrainer, padded("Trainer 5", 25));

    // An unowned horse takes the last available trainer (employer 0).
    g.horse(4).owner = 0;
    g.save();
    passhorse(g.path(), "Horse 4");
    EXPECT_EQ(loadhorsecard(g.path(), 0).trainerindex, 3);

    // Nobody at all: the comments still speak, the rating boxes are empty.
    for (std::size_t i = 1; i < g.w.trainers.size(); ++i) g.w.trainers[i].employer = 40;
    g.save();
    passhorse(g.path(), "Horse 3");
    c = loadhorsecard(g.path(), 0);
    EXPECT_EQ(c.trainerindex, 0);
    EXPECT_EQ(c.labels.lblTrainer, "");
    EXPECT_EQ(c.labels.ratings, RatingWords{});
    EXPECT_FALSE(c.labels.Label6.empty());
}

TEST(HorseCard, ValuesOutOfRangeShowNothingInsteadOfReadingPastTheTables) {
    CardGame g;
    g.horse(2).owner = 77;  // no such stable
    g.horse(2).gait = 9;
    g.horse(2).sex = 5;
    g.save();
    passhorse(g.path(), "Horse 2");
    const HorseCard c = loadhorsecard(g.path(), 0);
    EXPECT_EQ(c.foundindex, 2);
    EXPECT_EQ(c.labels.lblOwner, "");
    EXPECT_EQ(c.labels.lblGait, "");
    EXPECT_EQ(c.labels.lbltype, "");
}

TEST(HorseCard, TypeAndAuctionLabelByAgeSexAndGelding) {
    struct Case {
        int age, sex, gelded;
        const char *card, *retired;
    } cases[] = {{0, 1, 0, "Colt", "Colt"}, {2, 2, 0, "Filly", "Filly"},  {3, 1, 0, "Horse", "Horse"},
                 {3, 1, 1, "Gelding", "Horse"}, {9, 2, 1, "Mare", "Mare"}, {5, 1, 2, "", "Horse"}};
    for (const Case& c : cases) {
        HorseRecord h;
        h.age = static_cast<std::int16_t>(c.age);
        h.sex = static_cast<std::int16_t>(c.sex);
        h.gelded = static_cast<std::int16_t>(c.gelded);
        EXPECT_EQ(horsetypetext(h, true), c.card) << c.age << c.sex << c.gelded;
        EXPECT_EQ(horsetypetext(h, false), c.retired) << c.age << c.sex << c.gelded;
    }
    CardGame g;
    for (int age : {0, 1, 2}) {
        g.horse(5).age = static_cast<std::int16_t>(age);
        g.horse(5).auctionattwo = 1;
        g.horse(6).age = static_cast<std::int16_t>(age);
        g.save();
        passhorse(g.path(), "Horse 5");
        EXPECT_EQ(loadhorsecard(g.path(), 0).Label7, age <= 1) << age;
        passhorse(g.path(), "Horse 6");
        EXPECT_FALSE(loadhorsecard(g.path(), 0).Label7) << age;
    }
}

TEST(HorseCard, ReadsOnPastMissingAndShortFiles) {
    CardGame g;
    // No pass.dat: an empty name, which no horse carries.
    HorseCard c = loadhorsecard(g.path(), 0);
    EXPECT_EQ(c.foundindex, 0);
    EXPECT_EQ(c.labels.Label1, "");

    // horse.dat cut after record 10: the horses before the cut are found, the rest are not.
    std::string bytes = g.file(files::horses);
    writefileatomic(g.path() / files::horses, bytes.substr(0, 10 * HorseRecord::length + 7));
    passhorse(g.path(), "Horse 10");
    EXPECT_EQ(loadhorsecard(g.path(), 0).foundindex, 10);
    passhorse(g.path(), "Horse 11");
    EXPECT_EQ(loadhorsecard(g.path(), 11).foundindex, 0);

    // No honours file, no history file, no trainers: the horse is still shown.
    fs::remove(g.path() / files::trainers);
    passhorse(g.path(), "Horse 10");
    c = loadhorsecard(g.path(), 0);
    EXPECT_EQ(c.foundindex, 10);
    EXPECT_TRUE(c.labels.lstawards.empty());
    EXPECT_EQ(c.history.size(), 0u);
    EXPECT_EQ(c.trainerindex, 0);
    EXPECT_FALSE(c.labels.lblOwner.empty());

    // A damaged history line keeps the rows before it.
    starthistoryfile(g.path(), "Horse 10");
    appendhistoryline(g.path(), "Horse 10", "Claiming Pace", placing(2, 1), 8, 3);
    appendtofile(g.path() / historyfilename("Horse 10"), "Open Pace, 3 ,x\r\n");
    EXPECT_EQ(loadhorsecard(g.path(), 0).history.List1, (V{"Claiming Pace"}));
}

TEST(HorseCard, AParentClickHandsTheParentOverUnlessItIsUnknown) {
    CardGame g;
    passhorse(g.path(), "Horse 6");
    std::string cardname = padded("Horse 6", 20);
    EXPECT_FALSE(parentclick(g.path(), cardname, padded("Unknown", 20)));
    EXPECT_EQ(cardname, padded("Unknown", 20));  // the card's name has become the caption
    EXPECT_EQ(g.file(files::pass), padded("Horse 6", 20));
    EXPECT_FALSE(parentclick(g.path(), cardname, ""));
    EXPECT_EQ(cardname, std::string(20, ' '));
    EXPECT_TRUE(parentclick(g.path(), cardname, padded("Old Sire", 20)));
    EXPECT_EQ(g.file(files::pass), padded("Old Sire", 20));
    // A longer text is cut to its 20 characters.
    passhorse(g.path(), "A Name Far Longer Than Twenty");
    EXPECT_EQ(g.file(files::pass), "A Name Far Longer Th");
}
