#include "records/assessments.hpp"
#include "records/horsecard.hpp"

#include <gtest/gtest.h>

using namespace trevalon;

namespace {

HorseRecord horse(int health, int form = 0, int raceclass = 5) {
    HorseRecord h;
    h.health = static_cast<std::int16_t>(health);
    h.form = static_cast<std::int16_t>(form);
    h.raceclass = static_cast<std::int16_t>(raceclass);
    h.stamina = 60;
    h.sex = 2;
    return h;
}

TrainerRecord trainer(int speedbias = 30, int accelbias = 30, int staminabias = 30, int judgement = 45) {
    TrainerRecord t;
    t.speedbias = static_cast<std::int16_t>(speedbias);
    t.accelbias = static_cast<std::int16_t>(accelbias);
    t.staminabias = static_cast<std::int16_t>(staminabias);
    t.classjudgement = static_cast<std::int16_t>(judgement);
    return t;
}

}  // namespace

TEST(BestTime, WholeSecondsAndFifthsMakeTheTimeText) {
    struct Case {
        int s, f;
        const char* text;
    } cases[] = {
        {115, 3, "1: 55.3"}, {121, 0, "2: 01.0"}, {130, 4, "2: 10.4"}, {65, 0, "1: 5.0"},
        {200, 0, "2: 80.0"}, {120, 1, "2: 00.1"}, {129, 2, "2: 09.2"}, {119, 4, "1: 59.4"},
        {60, 0, "1: 0.0"},   {59, 0, "1:-1.0"},   {115, 5, "1: 55.0"}, {115, -1, "1: 55.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(besttimetext(c.s, c.f), c.text) << c.s << "," << c.f;
}

TEST(TrainerComments, HealthSentenceAtTheBoundsOfEachBand) {
    struct Case {
        int health;
        const char* starts;
    } cases[] = {
        {0, "Horse appears to be very weak"}, {49, "Horse appears to be very weak"}, {50, "Horse seems to be weak."},
        {56, "Horse seems to be weak."},       {57, "Horse doesn't seem"},            {62, "Horse doesn't seem"},
        {63, "This horse isn't feeling"},      {70, "This horse isn't feeling"},      {71, "This horse seem physically"},
        {78, "This horse seem physically"},    {79, "Horse is in good condition."},   {85, "Horse is in good condition."},
        {86, "Horse is in solid shape."},      {92, "Horse is in solid shape."},      {93, "Horse is in excellent shape."},
        {97, "Horse is in excellent shape."},  {98, "Perfectly cared for horse."},    {100, "Perfectly cared for horse."},
    };
    for (const Case& c : cases) {
        const std::string text = trainercomments(horse(c.health), CardForm::horsecard);
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << c.health << ": " << text;
    }
    EXPECT_EQ(trainercomments(horse(86), CardForm::horsecard), "Horse is in solid shape.");
    EXPECT_EQ(trainercomments(horse(100), CardForm::horsecard),
              "Perfectly cared for horse.   Superb condition, healthy and happy.");
}

TEST(TrainerComments, FormSentenceLastTrueTestWins) {
    struct Case {
        int form, raceclass;
        const char* sentence;
    } cases[] = {
        {-12, 5, ""},
        {10, 5, ""},
        {-13, 9, " Has been doing very well lately."},
        {-19, 9, " Running very strong as of late."},
        {-23, 9, " Strong running horse that is running well in this class."},
        {-23, 7, " Running too well for this class.  Might be moving up soon."},
        {-27, 9, " Has had a few good races lately and getting noticed."},
        {-27, 7, " His nice starts lately could get him up in class very soon."},
        {11, 9, " Still searching for a great streak."},
        {16, 9, " Hasn't been overly strong in recent starts."},
        {21, 9, " Has struggled when looking at his last couple of races."},
        {27, 3, " Can't get too much farther down in class and still racing poor."},
        {27, 9, " Could be dropping in class soon."},
        {19, 4, " Can't get too much farther down in class and still racing poor."},
        {30, 4, " Can't get too much farther down in class and still racing poor."},
        {30, 10, " Shouldnt run in the open paces, has been struggling."},
        {25, 2, " Racing against poor competition and still not getting it done."},
        {27, 2, " Horse just isn't producing.  Might be best suited for kids parties."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trainercomments(horse(86, c.form, c.raceclass), CardForm::horsecard),
                  std::string("Horse is in solid shape.") + c.sentence)
            << c.form << " class " << c.raceclass;
}

TEST(TrainerComments, OwnersCardAddsTheExtrasAndABlankBeforeTheSeries) {
    HorseRecord h = horse(86, -13, 5);
    h.sex = 1;
    h.stamina = 49;
    h.seriesentry = 1;
    EXPECT_EQ(trainercomments(h, CardForm::horsecard),
              "Horse is in solid shape. Has been doing very well lately.Entered in pacing series race!");
    EXPECT_EQ(trainercomments(h, CardForm::ownerscard),
              "Horse is in solid shape. Has been doing very well lately. Could see some improvement if castrated.  "
              "Lasix could be helpful. Entered in pacing series race!");
    h.gelded = 1;
    h.lasix = 1;
    h.seriesentry = 3;
    EXPECT_EQ(trainercomments(h, CardForm::ownerscard),
              "Horse is in solid shape. Has been doing very well lately. Entered in championship!");
    EXPECT_EQ(trainercomments(h, CardForm::horsecard),
              "Horse is in solid shape. Has been doing very well lately.Entered in championship!");
    // Class 6 and up, a mare, or stamina 50 give no extras; the other series marks no sentence.
    for (int mark : {0, 2, 10, 20, 30}) {
        HorseRecord m = horse(86, 0, 6);
        m.sex = 1;
        m.stamina = 50;
        m.seriesentry = static_cast<std::int16_t>(mark);
        EXPECT_EQ(trainercomments(m, CardForm::ownerscard), "Horse is in solid shape.") << mark;
    }
}

TEST(RatingWords, EachLadderAtItsBounds) {
    struct Case {
        int score;
        const char *speed, *accel, *stamina, *movement;
    } cases[] = {
        {30, "Very Slow", "Not quick", "No Lungs", "Poor"},
        {31, "Slow", "Slow Out", "Questionable", "Sub Par"},
        {41, "Below Average", "Needs work", "Needs Improvement", "Work Needed"},
        {51, "Average", "Average", "Average", "Average"},
        {61, "Above Average", "Above Average", "Above Average", "Above Average"},
        {70, "Above Average", "Above Average", "Above Average", "Above Average"},
        {71, "Has Speed", "Quick Steps", "Has Lungs", "Good Legs"},
        {81, "Very Fast", "Fast Out", "Excellent", "Smart Horse"},
        {90, "Very Fast", "Fast Out", "Excellent", "Smart Horse"},
        {91, "Top Notch", "Lightning", "Top Notch", "Incredible"},
    };
    // Biases of 0..7 add nothing: the score is the rating itself (movement: the mean of two).
    const TrainerRecord t = trainer(7, 7, 7, 45);
    for (const Case& c : cases) {
        HorseRecord h = horse(100);
        h.speed = h.acceleration = h.stamina = static_cast<std::int16_t>(c.score);
        h.control = h.legwork = static_cast<std::int16_t>(c.score);
        const RatingWords w = ratingwords(h, t);
        EXPECT_EQ(w.speed, c.speed) << c.score;
        EXPECT_EQ(w.acceleration, c.accel) << c.score;
        EXPECT_EQ(w.stamina, c.stamina) << c.score;
        EXPECT_EQ(w.movement, c.movement) << c.score;
    }
}

TEST(RatingWords, BiasesSkewTheScores) {
    HorseRecord h = horse(100);
    h.speed = 62;
    EXPECT_EQ(ratingwords(h, trainer(30)).speed, "Above Average");  // 62 + 3
    EXPECT_EQ(ratingwords(h, trainer(69)).speed, "Above Average");  // 62 + 8 = 70, not above 70
    h.speed = 63;
    EXPECT_EQ(ratingwords(h, trainer(69)).speed, "Has Speed");
    // Movement borrows the stamina bias: (40 + 41 + 8) / 2 = 44.
    h.control = 40;
    h.legwork = 41;
    EXPECT_EQ(ratingwords(h, trainer(30, 30, 69)).movement, "Work Needed");
    h.legwork = 55;  // (40 + 55 + 8) / 2 = 51
    EXPECT_EQ(ratingwords(h, trainer(30, 30, 69)).movement, "Average");
    h.acceleration = 50;
    EXPECT_EQ(ratingwords(h, trainer(30, 8)).acceleration, "Average");  // 50 + 1
}

TEST(RatingWords, HealthWordsAndTheOverallOpinion) {
    struct Health {
        int health;
        const char* word;
    } healths[] = {{100, "Tip Top"}, {90, "Tip Top"},       {89, "Excellent"}, {80, "Excellent"}, {79, "Great"},
                   {70, "Great"},    {69, "Good"},          {60, "Good"},      {59, "Average"},   {50, "Average"},
                   {49, "Below Average"}, {40, "Below Average"}, {39, "Poor"}, {30, "Poor"},      {29, "Sick"},
                   {20, "Sick"},     {19, "Pitiful"},       {0, "Pitiful"}};
    for (const Health& c : healths) EXPECT_EQ(ratingwords(horse(c.health), trainer()).health, c.word) << c.health;

    struct Judgement {
        int j, error;
    } judgements[] = {{139, 0}, {70, 0}, {69, 1}, {50, 1}, {49, 2}, {40, 2}, {39, 3}, {30, 3}, {29, 4}, {140, 0}};
    for (const Judgement& c : judgements) EXPECT_EQ(judgementerror(trainer(30, 30, 30, c.j)), c.error) << c.j;

    struct Opinion {
        int score;
        const char* word;
    } opinions[] = {{1, "Very Poor"}, {2, "Not Good"}, {3, "Sub Par"},     {4, "Average"},    {6, "Average"},
                    {7, "Solid Horse"}, {8, "Competitor"}, {9, "Champion"}, {10, "World Class"}, {13, "World Class"}};
    // A trainer of judgement 100 adds nothing, so the class is the score.
    for (const Opinion& c : opinions)
        EXPECT_EQ(ratingwords(horse(100, 0, c.score), trainer(30, 30, 30, 100)).opinion, c.word) << c.score;
    // A class-5 horse under judgement 45 scores 7: "Solid Horse".
    EXPECT_EQ(ratingwords(horse(100, 0, 5), trainer(30, 30, 30, 45)).opinion, "Solid Horse");
}

TEST(StaffComments, BiasModifierBands) {
    struct Case {
        double x;
        int m;
    } cases[] = {{0, -10}, {37.9, -10}, {38, -5}, {49, -5}, {49.5, 5}, {50, 5}, {79, 5}, {79.5, 0}, {80, 0}, {120, 0}};
    for (const Case& c : cases) EXPECT_EQ(biasmodifier(c.x), c.m) << c.x;
}

TEST(StaffComments, TheTrainerAndTheDriverOnEachOther) {
    DriverRecord d;
    d.control = 35;
    d.maneuvering = 40;
    TrainerRecord t;
    t.generalskill = 50;
    t.accelskill = 40;
    t.speedskill = 45;
    // d = 37.5 (modifier -10), t = 45 - 10 = 35 (modifier -10), so the trainer's view is 27.5.
    EXPECT_EQ(trainerondriver(&d, t),
              "Our driver isn't the best we can find. "
              "This driver shows some flashes of greatness, but once in awhile gets stuck when there seems to be ways "
              "out. "
              "Control is average.  Not a strong point and not a weakness. ");
    EXPECT_EQ(driverontrainer(&d, t),
              "Trainer isn't horrible but sometimes I wonder if we could do better. "
              "This trainer is pretty good at teaching the horses to accelerate. "
              "Pretty good at training the horses speed. ");
    EXPECT_EQ(trainerondriver(nullptr, t), "We don't have a driver committed to us. ");
    EXPECT_EQ(driverontrainer(nullptr, t), "No driver available to comment.");

    // The skill bands: 90 and above have their own sentence; a negative skill none.
    d.control = 95;
    d.maneuvering = 9;
    EXPECT_NE(trainerondriver(&d, t).find("Ability to manuever the horses are just awful."), std::string::npos);
    EXPECT_NE(trainerondriver(&d, t).find("I have never seen a driver with better control during races. "),
              std::string::npos);
    d.control = -1;
    d.maneuvering = 80;
    // d = 39.5 (-5), t = 45 - 5 = 40 (-5): the view is 34.5.
    EXPECT_EQ(trainerondriver(&d, t),
              "We might be able to find a better driver if we try. "
              "One thing about this driver is he can move the horses as good as any other. ");
}

TEST(StaffComments, OpinionBandsOverlapToTheHigherAndEndAt101) {
    // The driver's view of the trainer is the trainer score itself; a driver of 80 and 80
    // scores 80 (modifier 0), so the trainer score is the mean of the three skills.
    DriverRecord d;
    d.control = d.maneuvering = 80;
    struct Case {
        int skill;  // all three skills
        const char* opinion;
    } cases[] = {{0, "How do you expect anyone"},       {9, "How do you expect anyone"}, {10, "This trainer couldn't"},
                 {49, "Trainer is an average one."},     {50, "This trainer works very"}, {89, "This trainer is not easily"},
                 {90, "Could be the best trainer"},      {100, "Could be the best trainer"}};
    for (const Case& c : cases) {
        TrainerRecord t;
        t.generalskill = t.accelskill = t.speedskill = static_cast<std::int16_t>(c.skill);
        EXPECT_EQ(driverontrainer(&d, t).rfind(c.opinion, 0), 0u) << c.skill;
    }
    TrainerRecord top;
    top.generalskill = top.accelskill = top.speedskill = 101;
    EXPECT_EQ(driverontrainer(&d, top).rfind("Teaches horses how to accelerate to a world class level. ", 0), 0u);
    TrainerRecord below;
    below.generalskill = below.accelskill = below.speedskill = -3;
    EXPECT_EQ(driverontrainer(&d, below), "");
}
