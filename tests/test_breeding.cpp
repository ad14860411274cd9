// Breeding: the two lists, the choice of parents, the refusals and the foal.
#include "stable/breeding.hpp"

#include "data/namelists.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"
#include "raceday/chartfiles.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

HorseRecord retiredhorse(const char* name, int owner, int sex, int raceclass = 3) {
    HorseRecord h;
    h.name = padded(name, 20);
    h.owner = static_cast<std::int16_t>(owner);
    h.sex = static_cast<std::int16_t>(sex);
    h.raceclass = static_cast<std::int16_t>(raceclass);
    h.age = 12;
    h.nextday = 0;
    return h;
}

// Retired: 1 own mare, 2 own stallion, 3 a class-7 stallion of stable 3, 4 a class-2 mare of
// stable 2, 5 a dead stallion of stable 2, 6 a gelding of stable 3, 7 the player's dead mare,
// 8 the player's gelding.
std::vector<HorseRecord> retiredset() {
    std::vector<HorseRecord> r(1);
    r.push_back(retiredhorse("Own Mare", 1, 2));
    r.push_back(retiredhorse("Own Stallion", 1, 1));
    r.push_back(retiredhorse("Far Stallion", 3, 1, 7));
    r.push_back(retiredhorse("Far Mare", 2, 2, 2));
    r.push_back(retiredhorse("Dead Sire", 2, 1));
    r.back().dead = 1;
    r.push_back(retiredhorse("Gelded Sire", 3, 1));
    r.back().gelded = 1;
    r.push_back(retiredhorse("Own Dead Mare", 1, 2));
    r.back().dead = 1;
    r.push_back(retiredhorse("Own Gelding", 1, 1));
    r.back().gelded = 1;
    for (std::size_t i = 1; i < r.size(); ++i) r[i].id = static_cast<std::int16_t>(i);
    return r;
}

void writeretired(const GameFolder& f, const std::vector<HorseRecord>& r) {
    saverecords(f / files::retired, r);
    writeretiredcount(f.path(), static_cast<int>(r.size()) - 1);
}

void breedworld(const GameFolder& f, const std::vector<HorseRecord>& retired = retiredset()) {
    SmallWorld{}.writeto(f);
    writeretired(f, retired);
    ensurenamelists(f.path());
    auto ss = loadrecords<StableRecord>(f / files::stables, 4);
    ss[1].horsecount = 2;
    saverecords(f / files::stables, ss, 4);
}

int pagerow(const Breeding& b, const char* name) {
    for (std::size_t i = 0; i < b.page.size(); ++i)
        if (b.page[i].lstName == padded(name, 20)) return static_cast<int>(i);
    return -1;
}

int ownrow(const Breeding& b, const char* name) {
    for (std::size_t i = 0; i < b.lststableretired.size(); ++i)
        if (b.lststableretired[i] == padded(name, 20)) return static_cast<int>(i);
    return -1;
}

std::string firstname(const char* list) {
    std::string_view all = shippednamelist(list);
    return std::string(all.substr(0, all.find('\r')));
}

}  // namespace

TEST(Breeding, TheLoadShowsBothListsInNameOrder) {
    GameFolder f;
    breedworld(f);
    Breeding b;
    loadbreeding(b, f.path());
    EXPECT_EQ(b.lststableretired, (std::vector<std::string>{padded("Own Mare", 20), padded("Own Stallion", 20),
                                                             padded("Own Dead Mare", 20), padded("Own Gelding", 20)}));
    ASSERT_EQ(b.page.size(), 8u);
    EXPECT_EQ(b.sortstate, 1);
    std::vector<std::string> names;
    for (const auto& r : b.page) names.push_back(trimmed(r.lstName));
    EXPECT_EQ(names, (std::vector<std::string>{"Dead Sire", "Far Mare", "Far Stallion", "Gelded Sire", "Own Dead Mare",
                                               "Own Gelding", "Own Mare", "Own Stallion"}));
    const BreedRow& dead = b.page[0];
    EXPECT_EQ(dead.lstOwner, padded("Stable 2", 25));
    EXPECT_EQ(dead.lstalive, "Dead");
    EXPECT_EQ(dead.lstsex, "M");
    EXPECT_EQ(dead.lstcastrated, " - ");
    EXPECT_EQ(b.page[3].lstcastrated, "Castrated");
    EXPECT_EQ(b.page[1].lstsex, "F");
    EXPECT_EQ(b.page[1].lstalive, "Alive");
    EXPECT_EQ(b.page[1].lstAge, "12");
    EXPECT_EQ(b.page[1].lstPrize, "$0");
    EXPECT_EQ(b.lblfee, "") << "no fee before the first click in the big list";
}

TEST(Breeding, InANewGameBothListsAreEmptyAndBreedingWantsAnOwnHorse) {
    GameFolder f;
    breedworld(f, std::vector<HorseRecord>(1));
    std::filesystem::remove(f / files::retired);
    Breeding b;
    loadbreeding(b, f.path());
    EXPECT_TRUE(b.page.empty());
    EXPECT_TRUE(b.lststableretired.empty());
    Rng rng(1);
    EXPECT_EQ(attemptbreeding(b, "New Foal", BreedGait::Pacer, rng),
              "What are you a horse pimp?   You need to own at least one of the horses you want to breed!!");
}

TEST(Breeding, ClicksChooseParentsByTheirSexAndShowTheFee) {
    GameFolder f;
    breedworld(f);
    Breeding b;
    loadbreeding(b, f.path());
    pickretired(b, pagerow(b, "Own Mare"));
    EXPECT_EQ(b.lblmother, padded("Own Mare", 20));
    EXPECT_EQ(b.lblfee, "$0") << "an own horse shows the fee left by the last other stable's horse";
    pickretired(b, pagerow(b, "Far Stallion"));
    EXPECT_EQ(b.lblfather, padded("Far Stallion", 20));
    EXPECT_EQ(b.lblfee, "$75,000");
    pickretired(b, pagerow(b, "Own Stallion"));
    EXPECT_EQ(b.lblfather, padded("Own Stallion", 20));
    EXPECT_EQ(b.lblfee, "$75,000");
    pickretired(b, pagerow(b, "Far Mare"));
    EXPECT_EQ(b.lblfee, "$6,000");

    auto said = pickretired(b, pagerow(b, "Dead Sire"));
    EXPECT_EQ(said, std::optional<std::string>("This horse is dead!"));
    said = pickretired(b, pagerow(b, "Gelded Sire"));
    EXPECT_EQ(said, std::optional<std::string>("This horse has been castrated"));
    EXPECT_EQ(b.lblfather, padded("Own Stallion", 20)) << "a refused click changes nothing";
    EXPECT_EQ(b.lblfee, "$6,000");

    // The left list takes the player's horses without a test and leaves the fee.
    pickownretired(b, ownrow(b, "Own Dead Mare"));
    pickownretired(b, ownrow(b, "Own Gelding"));
    EXPECT_EQ(b.lblmother, padded("Own Dead Mare", 20));
    EXPECT_EQ(b.lblfather, padded("Own Gelding", 20));
    EXPECT_EQ(b.lblfee, "$6,000");

    for (auto [cls, fee] : std::vector<std::pair<int, std::int64_t>>{
             {10, 150000}, {9, 110000}, {8, 90000}, {7, 75000}, {6, 55000}, {5, 45000}, {4, 25000}, {3, 10000},
             {2, 6000}, {1, 4000}, {0, 10000}, {11, 10000}, {-1, 10000}})
        EXPECT_EQ(studfee(cls), fee) << cls;
}

TEST(Breeding, TheRefusals) {
    const std::string listed = firstname("mhname.txt");
    struct Case {
        const char* what;
        std::vector<const char*> big;  // clicked in the big list, in turn
        std::vector<const char*> own;  // clicked in the player's list, in turn
        std::string name;
        BreedGait gait;
        std::string message;
    };
    const Case cases[] = {
        {"nothing chosen", {}, {}, "New Foal", BreedGait::Pacer, pimpmessage},
        {"two other stables' horses", {"Far Stallion", "Far Mare"}, {}, "New Foal", BreedGait::Pacer, pimpmessage},
        {"no mother", {}, {"Own Stallion"}, "New Foal", BreedGait::Pacer, "No mother selected!"},
        {"no father", {}, {"Own Mare"}, "New Foal", BreedGait::Pacer, "No father selected!"},
        {"no name", {"Far Stallion"}, {"Own Mare"}, "", BreedGait::Pacer, "Need to select a name for baby"},
        {"a blank name", {"Far Stallion"}, {"Own Mare"}, "    ", BreedGait::Pacer, "Need to select a name for baby"},
        {"twenty blanks before the name", {"Far Stallion"}, {"Own Mare"}, std::string(20, ' ') + "Ace",
         BreedGait::Pacer, "Need to select a name for baby"},
        {"a comma", {"Far Stallion"}, {"Own Mare"}, "Ace, King", BreedGait::Pacer,
         "A name may not hold a comma, a double quote, / or \\.  Please type another."},
        {"a slash", {"Far Stallion"}, {"Own Mare"}, "../Ace", BreedGait::Pacer,
         "A name may not hold a comma, a double quote, / or \\.  Please type another."},
        {"a name list's", {"Far Stallion"}, {"Own Mare"}, listed, BreedGait::Pacer, nameusedmessage},
        {"a name list's, padded", {"Far Stallion"}, {"Own Mare"}, listed + "  ", BreedGait::Pacer, nameusedmessage},
        {"an active horse's", {"Far Stallion"}, {"Own Mare"}, "Horse 3", BreedGait::Pacer, nameusedmessage},
        {"an active horse's, cut to twenty", {"Far Stallion"}, {"Own Mare"}, "Horse 3                 xyz",
         BreedGait::Pacer, nameusedmessage},
        {"an active horse's, with a blank before it", {"Far Stallion"}, {"Own Mare"}, " Horse 3", BreedGait::Pacer,
         nameusedmessage},
        {"a retired horse's", {"Far Stallion"}, {"Own Mare"}, "Far Mare", BreedGait::Pacer, nameusedmessage},
        {"a marker", {"Far Stallion"}, {"Own Mare"}, "Retired", BreedGait::Pacer, nameusedmessage},
        {"a marker", {"Far Stallion"}, {"Own Mare"}, " Unknown", BreedGait::Pacer, nameusedmessage},
        {"a marker", {"Far Stallion"}, {"Own Mare"}, "None", BreedGait::Pacer, nameusedmessage},
        {"a marker", {"Far Stallion"}, {"Own Mare"}, "HIF", BreedGait::Pacer, nameusedmessage},
        {"no gait", {"Far Stallion"}, {"Own Mare"}, "New Foal", BreedGait::None, nogaitmessage},
        {"a dead mother", {"Far Stallion"}, {"Own Dead Mare"}, "New Foal", BreedGait::Pacer, deadmothermessage},
        {"a gelded father", {"Far Mare"}, {"Own Gelding"}, "New Foal", BreedGait::Trotter, geldedfathermessage},
        {"ownership before the rest", {"Far Stallion"}, {}, "", BreedGait::None, pimpmessage},
        {"the name before the gait", {"Far Stallion"}, {"Own Mare"}, "Far Mare", BreedGait::None, nameusedmessage},
    };
    for (const Case& c : cases) {
        GameFolder f;
        breedworld(f);
        Breeding b;
        loadbreeding(b, f.path());
        for (const char* n : c.own) pickownretired(b, ownrow(b, n));
        for (const char* n : c.big) pickretired(b, pagerow(b, n));
        const auto before = f.snapshot();
        Rng rng(1);
        EXPECT_EQ(attemptbreeding(b, c.name, c.gait, rng), c.message) << c.what << " '" << c.name << "'";
        EXPECT_EQ(f.snapshot(), before) << c.what << ": a refusal writes nothing";
    }
}

TEST(Breeding, AFullHorseFileTakesNoFoal) {
    GameFolder f;
    breedworld(f);
    SeasonState s = readstatefile(f.path());
    s.numhorses = maxhorses;
    std::vector<HorseRecord> hs(maxhorses + 1);
    for (int i = 1; i <= maxhorses; ++i) hs[static_cast<std::size_t>(i)].name = padded(std::string("H").append(std::to_string(i)), 20);
    saverecords(f / files::horses, hs);
    writestatefile(f.path(), s);
    Breeding b;
    loadbreeding(b, f.path());
    pickownretired(b, ownrow(b, "Own Mare"));
    pickownretired(b, ownrow(b, "Own Stallion"));
    const auto before = f.snapshot();
    Rng rng(1);
    EXPECT_EQ(attemptbreeding(b, "New Foal", BreedGait::Pacer, rng), horsesfullmessage);
    EXPECT_EQ(f.snapshot(), before);
}

TEST(Breeding, ASuccessfulBreedingByteForByte) {
    GameFolder f;
    breedworld(f);
    Breeding b;
    loadbreeding(b, f.path());
    pickownretired(b, ownrow(b, "Own Mare"));
    pickretired(b, pagerow(b, "Far Stallion"));
    ASSERT_EQ(b.lblfee, "$75,000");
    const std::string horsesbefore = f.read(files::horses);
    const auto stablesbefore = loadrecords<StableRecord>(f / files::stables, 4);
    const std::string retiredbefore = f.read(files::retired);
    const SeasonState statebefore = readstatefile(f.path());

    // Draws: extraroll, speed, acceleration, stamina, reserve rating, control, leg work, sex.
    ScriptedRng rng({0.5, 0.5, 0.0, 0.99, 0.5, 0.1, 0.2, 0.0});
    const std::string typed = "Dawn Over Kestmoor Meadow";  // 25 characters
    EXPECT_EQ(attemptbreeding(b, typed, BreedGait::Pacer, rng), " Breeding successful!");
    EXPECT_EQ(rng.used(), 8u);

    HorseRecord want;
    want.id = 9;
    want.name = "Dawn Over Kestmoor M";
    want.extraroll = 3;
    want.owner = 1;
    want.gait = 2;
    want.speed = 57;
    want.acceleration = 30;
    want.stamina = 84;
    want.reserverating = 52;
    want.control = 26;
    want.legwork = 33;
    want.sex = 1;
    want.raceclass = 4;  // 2 x 57 + 30 + 84 + 26 + 33 = 287, from 280 below 310
    want.health = 100;
    want.father = padded("Far Stallion", 20);
    want.mother = padded("Own Mare", 20);
    want.besttime = 200;
    std::string record(HorseRecord::length, '\0');
    encode(want, record.data());
    EXPECT_EQ(f.read(files::horses), horsesbefore + record);

    SeasonState wantstate = statebefore;
    wantstate.numhorses = 9;
    EXPECT_EQ(readstatefile(f.path()), wantstate);
    EXPECT_EQ(f.read(historyfilename("Dawn Over Kestmoor M")), "Dawn Over Kestmoor M\r\n");
    auto ss = loadrecords<StableRecord>(f / files::stables, 4);
    StableRecord own = stablesbefore[1];
    own.horsecount = 3;
    EXPECT_EQ(ss[1], own) << "the foal is counted; nothing is charged";
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(ss[static_cast<std::size_t>(i)], stablesbefore[static_cast<std::size_t>(i)]);
    EXPECT_EQ(f.read(files::retired), retiredbefore) << "the parents do not change";

    // The same name again is taken; another name makes record 10.
    ScriptedRng more({0.5});
    EXPECT_EQ(attemptbreeding(b, typed, BreedGait::Pacer, more), "That name has already been used!");
    EXPECT_EQ(attemptbreeding(b, "Second Foal", BreedGait::Trotter, more), " Breeding successful!");
    auto hs = loadrecords<HorseRecord>(f / files::horses, 10);
    EXPECT_EQ(hs[10].id, 10);
    EXPECT_EQ(hs[10].gait, 1);
    EXPECT_EQ(readstatefile(f.path()).numhorses, 10);
    EXPECT_EQ(b.lblfather, padded("Far Stallion", 20)) << "the choices stay after a breeding";
}

TEST(Breeding, TheFoalsClassLadder) {
    const std::pair<int, int> cases[] = {{160, 1}, {209, 1}, {210, 2}, {239, 2}, {240, 3}, {279, 3}, {280, 4},
                                         {309, 4}, {310, 5}, {349, 5}, {350, 6}, {389, 6}, {390, 7}, {429, 7},
                                         {430, 8}, {449, 8}, {450, 9}, {599, 9}, {600, 10}};
    for (auto [sum, raceclass] : cases) {
        HorseRecord h;
        h.speed = 30;  // counts twice
        h.acceleration = 30;
        h.stamina = 30;
        h.control = 20;
        h.legwork = static_cast<std::int16_t>(sum - 140);
        EXPECT_EQ(foalclass(h), raceclass) << sum;
    }
}

TEST(Breeding, PagesAndOrdersKeepTheChosenParents) {
    std::vector<HorseRecord> r(1);
    for (int i = 1; i <= 95; ++i) {
        HorseRecord h = retiredhorse(std::string("R").append(std::to_string(1000 + i)).c_str(), i % 3 + 1, i % 2 + 1);
        h.careerplaces = static_cast<std::int16_t>(i % 7);
        h.careerwins = static_cast<std::int16_t>(50 - i % 7);
        h.id = static_cast<std::int16_t>(i);
        r.push_back(h);
    }
    GameFolder f;
    breedworld(f, r);
    Breeding b;
    loadbreeding(b, f.path());
    ASSERT_EQ(b.page.size(), 40u);
    EXPECT_EQ(b.page.front().lstName, padded("R1001", 20));
    // R1003 is the player's first, a mare; R1010 a stallion of stable 2.
    pickownretired(b, 0);
    EXPECT_EQ(b.lblmother, padded("R1003", 20));
    pickretired(b, pagerow(b, "R1010"));
    EXPECT_EQ(b.lblfather, padded("R1010", 20));
    EXPECT_EQ(b.lblfee, "$10,000");
    const std::string fee = b.lblfee;

    auto pagespan = [&] { return std::make_pair(b.page.front().lstName, b.page.back().lstName); };
    breednextpage(b);
    EXPECT_EQ(pagespan(), std::make_pair(padded("R1041", 20), padded("R1080", 20)));
    breednextpage(b);
    EXPECT_EQ(pagespan(), std::make_pair(padded("R1056", 20), padded("R1095", 20)));
    breedsort(b, BreedOrder::Name);
    EXPECT_EQ(pagespan(), std::make_pair(padded("R1056", 20), padded("R1095", 20))) << "the same order redraws its page";
    breednextpage(b);
    EXPECT_EQ(pagespan(), std::make_pair(padded("R1001", 20), padded("R1040", 20)));

    breedsort(b, BreedOrder::Owner);
    EXPECT_EQ(b.page.size(), 40u);
    EXPECT_EQ(b.page[30].lstOwner, padded("Kestmoor", 25)) << "the player's 31 horses come first";
    EXPECT_EQ(b.page[31].lstOwner, padded("Stable 2", 25));
    EXPECT_EQ(b.page.front().lstName, padded("R1003", 20)) << "equal owners keep the name order";
    breednextpage(b);

    breedsort(b, BreedOrder::Place);
    EXPECT_EQ(b.page.front().lstPlace, "6") << "the Place order ranks by career places";
    EXPECT_EQ(b.page.back().lstPlace, "4");
    EXPECT_EQ(b.lblmother, padded("R1003", 20));
    EXPECT_EQ(b.lblfather, padded("R1010", 20));
    EXPECT_EQ(b.lblfee, fee);
    Rng rng(4);
    EXPECT_EQ(attemptbreeding(b, "Paged Foal", BreedGait::Pacer, rng), " Breeding successful!");
    auto hs = loadrecords<HorseRecord>(f / files::horses, 9);
    EXPECT_EQ(hs[9].mother, padded("R1003", 20));
    EXPECT_EQ(hs[9].father, padded("R1010", 20));
}

TEST(Breeding, ADoubleClickHandsTheRowsNameOver) {
    GameFolder f;
    breedworld(f);
    Breeding b;
    loadbreeding(b, f.path());
    breedsort(b, BreedOrder::Owner);
    const int row = pagerow(b, "Far Stallion");
    EXPECT_EQ(handoverretired(b, row), padded("Far Stallion", 20));
    EXPECT_EQ(f.read(files::pass), padded("Far Stallion", 20));
}
