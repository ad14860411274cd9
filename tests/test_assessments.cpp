/*
 * Checks the texts and words made from horse, trainer and driver records, mostly at the two sides
 * of each bound where the wording changes. Small makers build records with just the fields a check
 * turns on, and the sentence tables hold the expected texts, which the cases name by index. The
 * horse tests come first, then the rating words, then the opinions trainer and driver hold of each
 * other, where one's score shifts the other's. Texts are compared letter for letter, double blanks
 * included, so a change of wording has to be made here as well.
 */
#include "records/assessments.hpp"
#include "records/horsecard.hpp"

#include <gtest/gtest.h>

using namespace trevalon;

namespace {

// The defaults keep optional remarks out: form 0 has no form sentence, sex 2 rules out the
// castration remark and stamina 60 the Lasix one. A test that leaves them alone sees the health
// sentence by itself on either card.
HorseRecord horse(int health, int form = 0, int raceclass = 5) {
    HorseRecord h;
    h.health = static_cast<std::int16_t>(health);
    h.form = static_cast<std::int16_t>(form);
    h.raceclass = static_cast<std::int16_t>(raceclass);
    h.stamina = 60;
    h.sex = 2;
    return h;
}

// The default biases of 30 each add 3 to a rating, the whole part of 30 / 8, and the default
// judgement of 45 adds 2 to a horse's class. Tests that want the bare rating must pass biases from
// 0 to 7, or a judgement of 70 and up.
TrainerRecord trainer(int speedbias = 30, int accelbias = 30, int staminabias = 30, int judgement = 45) {
    TrainerRecord t;
    t.speedbias = static_cast<std::int16_t>(speedbias);
    t.accelbias = static_cast<std::int16_t>(accelbias);
    t.staminabias = static_cast<std::int16_t>(staminabias);
    t.classjudgement = static_cast<std::int16_t>(judgement);
    return t;
}

// What the staff say, word for word, in ladder order.
const char* const healthsentences[9] = {
    ("Horse appears to be very weak and sick.  Possibly not getting enough vitamins or supplies.  Should address this "
     "situation."),
    "Horse seems to be weak.  Possible virus or not being cared for properly.  Something you should look into.",
    "Horse doesn't seem to be very healthy.  Could be suffering from bad care or a virus.",
    "This horse isn't feeling well.  Something has it under the weather.",
    "This horse seem physically fit, but could be better with some TLC.",
    "Horse is in good condition.  He could use some extra attention to toughen it up.",
    "Horse is in solid shape.",
    "Horse is in excellent shape.  Being very well cared for and it shows.  Spring in it's step.",
    "Perfectly cared for horse.   Superb condition, healthy and happy.",
};

// Indexed by the band of the trainer's view, which may be a fraction. Anything above 9 is already
// in band 1, so 9.5 picks the second sentence, and the last band runs on to just under 101. Every
// sentence ends in a blank, because the three parts of an opinion are joined with nothing between
// them.
const char* const trainerondriveropinions[10] = {
    "Our driver stinks. He doesn't run our horses well at all! ",
    "I don't much care for our driver. ",
    "Our driver isn't the best we can find. ",
    "We might be able to find a better driver if we try. ",
    "Our driver is average. ",
    "The driver isn't bad, he has some good abilities. ",
    "The driver we have has been doing well with what he has to work with. ",
    "Our driver is one of the finest. ",
    "Drivers don't get much better than ours.  He is very good. ",
    "I don't think there is a better driver out there. ",
};
// Indexed by the tens of the driver's bare manoeuvring skill, with no shift from the trainer's
// score. Unlike the opinion table, the last sentence has no upper end: 150 still picks it. A
// negative skill has no sentence.
const char* const manoeuvringsentences[10] = {
    "Ability to manuever the horses are just awful.  Almost seems to not know whats going on out there. ",
    "Ability to get the horses to move smoothly is questionable at best.  Just doesn't seem comfortable out there. ",
    ("Getting horses to manuever is pretty poor and you can see the struggle sometimes in races.  Maybe some time will "
     "help but not sure. "),
    ("Sometimes moves the horses well but sometimes seems to not know what to do. I can't say this driver is keepable "
     "but might be with some time? "),
    "This driver shows some flashes of greatness, but once in awhile gets stuck when there seems to be ways out. ",
    "Driver shows some great moves at times but not completely sold. ",
    ("The driver does make moves that rival the best in the game, sometimes moves too quickly around but makes up for "
     "it. "),
    "The driver can really shake things up.  Makes moves at the right times and knows when to pull around. ",
    "One thing about this driver is he can move the horses as good as any other. ",
    ("There isn't a better driver in the game as far as moving the horses right. He gets around very well in "
     "traffic. "),
};
// Picked by the control skill in the same way as the manoeuvring sentences, and placed last in the
// trainer's view.
const char* const controlsentences[10] = {
    "Control is horrible. ",
    "Doesn't seem to control the horses very well at all. ",
    "Keeping the horses under control is a weakness for this driver. ",
    "Control is average.  Not a strong point and not a weakness. ",
    "Seems to have a good knack for controlling the horses. ",
    "Controls the horses well during the races. ",
    "Never seems to lose control of the horses and quick to recover if control IS lost. ",
    "Control is a strongpoint. Not many have better control of their horses. ",
    "Control is awesome. ",
    "I have never seen a driver with better control during races. ",
};
// Indexed by the band of the trainer score after the driver's modifier has been added, so the same
// trainer can get different sentences from different drivers. With skills of 45 throughout, a
// driver of 35 and 40 picks index 3 (45 - 10 = 35), a driver of 49 and 50 index 5 (45 + 5 = 50).
const char* const driverontraineropinions[10] = {
    "How do you expect anyone to win with this person as our trainer? ",
    "This trainer couldn't train a dog to sit. ",
    "I think we could find a better trainer. ",
    "Trainer isn't horrible but sometimes I wonder if we could do better. ",
    "Trainer is an average one. Doesn't impress me but we can win some. ",
    "This trainer works very hard and the horses seem to respond well. ",
    "One of the hardest working trainers. Horses are responding well. ",
    "Trainer could be a world class trainer with some time. ",
    "This trainer is not easily replaced. There are very few is none that are better. ",
    "Could be the best trainer around. ",
};
// Picked by the bare accelskill, whatever the driver's score. It follows the opinion, so it opens
// the text when the opinion is left out, as it is from a score of 101.
const char* const accelerationsentences[10] = {
    "Technique on horses acceleration isn't working at all. ",
    "Teaching horses to accelerate doesn't seem to be a priority. ",
    "Acceleration doesn't seem to be tops on this trainers mind. ",
    "He teaches the horses to accelerate but doesn't focus on it much. ",
    "This trainer is pretty good at teaching the horses to accelerate. ",
    "Acceleration is a key training focus. ",
    "He teaches the horses to really light it up early in races. ",
    "He really shows the horses how to get out quick and is very good at it. ",
    "He teaches these horses how to have quick feet and accelerate fast. ",
    "Teaches horses how to accelerate to a world class level. ",
};
// Picked by the bare speedskill and placed last. generalskill has no table of its own: it shows
// only through the mean behind the opinion.
const char* const speedsentences[10] = {
    "The all out speed of the horses could be in danger with this trainer. ",
    "Speed could suffer with some of the horses. Not focusing on that area at all. ",
    "His speed training is not one to be desired. ",
    "Horses seem to be responding well to the speed training, but it could be better. ",
    "Pretty good at training the horses speed. ",
    "Teaches the horses well with their speed. ",
    "Good speed teaching will help the stable. ",
    "Speed is a great concern of this trainer and it shows in the horses. ",
    "Loves to teach the horses to get out and run and does a great job. ",
    "You can't find a better trainer for speed training. ",
};

// The sentence of band `k` of a table, none for -1.
std::string band(const char* const (&sentences)[10], int k) { return k < 0 ? std::string() : sentences[k]; }

// The mean of these two is the driver's score, and each also picks a sentence by itself, so 9 and
// 10 give a score of 9.5 but sentences from two different bands.
DriverRecord driver(int control, int maneuvering) {
    DriverRecord d;
    d.control = static_cast<std::int16_t>(control);
    d.maneuvering = static_cast<std::int16_t>(maneuvering);
    return d;
}

// The arguments stand in the order general, acceleration, speed, and the mean of the three is the
// trainer's score before any shift. Biases and judgement stay at the record's defaults, as the
// staff opinions tested here are worked out from the skills.
TrainerRecord skills(int general, int accel, int speed) {
    TrainerRecord t;
    t.generalskill = static_cast<std::int16_t>(general);
    t.accelskill = static_cast<std::int16_t>(accel);
    t.speedskill = static_cast<std::int16_t>(speed);
    return t;
}

}  // namespace

// From 120 seconds the text has minute 2 and two digits of seconds: 121 gives 01 and 129 gives 09.
// Below that it has minute 1 and the seconds less 60 without padding, so 65 gives 5. There is no
// minute 0 or 3: 200 becomes 2: 80, and 59 becomes 1:-1, the sign standing where the blank was.
// Fifths outside 0 to 4, here 5 and -1, print as 0.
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

// The sentences begin at health 50, 57, 63, 71, 79, 86, 93 and 98, with everything lower in the
// first. So 56 picks index 1 and 57 index 2. Values beyond the usual range go to the end bands: -5
// reads like 0 and 120 like 100.
TEST(TrainerComments, HealthSentenceAtTheBoundsOfEachBand) {
    struct Case {
        int health, sentence;
    } cases[] = {
        {-5, 0}, {0, 0},  {49, 0}, {50, 1}, {56, 1}, {57, 2}, {62, 2}, {63, 3}, {70, 3}, {71, 4},  {78, 4},
        {79, 5}, {85, 5}, {86, 6}, {92, 6}, {93, 7}, {97, 7}, {98, 8}, {100, 8}, {120, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trainercomments(horse(c.health), CardForm::horsecard), healthsentences[c.sentence]) << c.health;
    // These two texts are written out and do not pass through the table. The first, for health 86,
    // is the fixed opening that the later card tests build on.
    EXPECT_EQ(trainercomments(horse(86), CardForm::horsecard), "Horse is in solid shape.");
    EXPECT_EQ(trainercomments(horse(100), CardForm::horsecard),
              "Perfectly cared for horse.   Superb condition, healthy and happy.");
}

// A low form is good and a high one bad, and -12 to 10 says nothing. The tests run in order and a
// later match replaces an earlier one. Form 27 in class 2 first passes the general bounds 11, 16,
// 21 and 27, then the class 4 and under test from 19, then the class 2 and under tests from 20 and
// from 27, and ends with the last sentence. Reordering them would change the result. On the good
// side the class splits at 7 and 8, from form -23 down.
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
        // Each bound from both sides, and where the class decides.
        {-18, 9, " Has been doing very well lately."},
        {-22, 9, " Running very strong as of late."},
        {-22, 7, " Running very strong as of late."},
        {-23, 8, " Strong running horse that is running well in this class."},
        {-26, 9, " Strong running horse that is running well in this class."},
        {-26, 7, " Running too well for this class.  Might be moving up soon."},
        {-27, 8, " Has had a few good races lately and getting noticed."},
        {-100, 10, " Has had a few good races lately and getting noticed."},
        {-100, 1, " His nice starts lately could get him up in class very soon."},
        {0, 1, ""},
        {15, 9, " Still searching for a great streak."},
        {20, 9, " Hasn't been overly strong in recent starts."},
        {26, 9, " Has struggled when looking at his last couple of races."},
        {18, 4, " Hasn't been overly strong in recent starts."},
        {19, 5, " Hasn't been overly strong in recent starts."},
        {26, 4, " Can't get too much farther down in class and still racing poor."},
        {27, 4, " Can't get too much farther down in class and still racing poor."},
        {19, 2, " Can't get too much farther down in class and still racing poor."},
        {20, 2, " Racing against poor competition and still not getting it done."},
        {20, 3, " Can't get too much farther down in class and still racing poor."},
        {26, 2, " Racing against poor competition and still not getting it done."},
        {26, 10, " Has struggled when looking at his last couple of races."},
        {27, 10, " Shouldnt run in the open paces, has been struggling."},
        {27, 11, " Could be dropping in class soon."},
        {100, 10, " Shouldnt run in the open paces, has been struggling."},
        {100, 1, " Horse just isn't producing.  Might be best suited for kids parties."},
    };
    // Health stays at 86 so that the opening is constant and the form sentence can be appended to
    // it. Each form sentence carries its own leading blank, and an empty one leaves no blank
    // behind.
    for (const Case& c : cases)
        EXPECT_EQ(trainercomments(horse(86, c.form, c.raceclass), CardForm::horsecard),
                  std::string("Horse is in solid shape.") + c.sentence)
            << c.form << " class " << c.raceclass;
}

// The same horse is put on both cards. The owner's card places the extras between the form
// sentence and the series sentence, and separates the series sentence with a blank that the horse
// card does not have. The castration remark ends in a blank and the Lasix remark starts with one,
// which gives the two blanks between them.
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
    // Setting both marks takes the two extras away although class, sex and stamina still fit, and
    // series mark 3 changes the last sentence. What is left differs between the cards by one
    // blank.
    h.gelded = 1;
    h.lasix = 1;
    h.seriesentry = 3;
    EXPECT_EQ(trainercomments(h, CardForm::ownerscard),
              "Horse is in solid shape. Has been doing very well lately. Entered in championship!");
    EXPECT_EQ(trainercomments(h, CardForm::horsecard),
              "Horse is in solid shape. Has been doing very well lately.Entered in championship!");
    // Class 6 and up, a mare, or stamina 50 give no extras; the other series marks no sentence.
    for (int mark : {0, 2, 10, 20, 30}) {
        // Sex 1 and no gelding would allow the castration remark, so class 6 alone keeps it out
        // here. Stamina 50 is the lowest value without the Lasix remark.
        HorseRecord m = horse(86, 0, 6);
        m.sex = 1;
        m.stamina = 50;
        m.seriesentry = static_cast<std::int16_t>(mark);
        EXPECT_EQ(trainercomments(m, CardForm::ownerscard), "Horse is in solid shape.") << mark;
    }
}

// Castration needs gelded 0, class 5 or lower and sex 1. Lasix needs stamina under 50 and lasix 0,
// and takes no notice of class or sex, as the class 9 rows show. The two are independent: class 5,
// sex 1 and stamina 49 give both, one after the other.
TEST(TrainerComments, EachExtraNeedsAllOfItsTests) {
    const std::string castrate = " Could see some improvement if castrated. ";
    const std::string lasix = " Lasix could be helpful.";
    struct Case {
        int gelded, raceclass, sex, stamina, lasix;
        std::string extras;
    } cases[] = {
        {0, 5, 1, 50, 0, castrate}, {0, 1, 1, 50, 0, castrate},        {0, 6, 1, 50, 0, ""}, {1, 5, 1, 50, 0, ""},
        {0, 5, 2, 50, 0, ""},       {0, 5, 0, 50, 0, ""},              {0, 9, 2, 49, 0, lasix}, {0, 9, 2, 0, 0, lasix},
        {0, 9, 2, 49, 1, ""},       {0, 9, 2, 50, 0, ""},              {0, 5, 1, 49, 0, castrate + lasix},
        {1, 5, 1, 49, 1, ""},
    };
    for (const Case& c : cases) {
        HorseRecord h = horse(86, 0, c.raceclass);
        h.gelded = static_cast<std::int16_t>(c.gelded);
        h.sex = static_cast<std::int16_t>(c.sex);
        h.stamina = static_cast<std::int16_t>(c.stamina);
        h.lasix = static_cast<std::int16_t>(c.lasix);
        SCOPED_TRACE(::testing::Message() << "gelded " << c.gelded << " class " << c.raceclass << " sex " << c.sex
                                        << " stamina " << c.stamina << " lasix " << c.lasix);
        EXPECT_EQ(trainercomments(h, CardForm::ownerscard), "Horse is in solid shape." + c.extras);
        // The same record goes to the horse card, which shows that the extras depend on the form
        // of the card and not on the horse alone.
        EXPECT_EQ(trainercomments(h, CardForm::horsecard), "Horse is in solid shape.") << "the horse card has none";
    }
}

// Marks 1 and 3 have a sentence and the other marks tried have none. The owner's card adds its
// blank together with the sentence, so a mark without one leaves no blank at the end of the text.
TEST(TrainerComments, SeriesSentenceOnEitherCard) {
    struct Case {
        int mark;
        const char *horsecard, *ownerscard;
    } cases[] = {
        {1, "Entered in pacing series race!", " Entered in pacing series race!"},
        {3, "Entered in championship!", " Entered in championship!"},
        {-1, "", ""}, {0, "", ""}, {2, "", ""}, {4, "", ""}, {10, "", ""}, {20, "", ""}, {30, "", ""},
    };
    for (const Case& c : cases) {
        // Class 5 and form -13 with the maker's sex 2 and stamina 60 give a form sentence but no
        // extras, so the series sentence is the one thing by which the cards can differ.
        HorseRecord h = horse(86, -13);
        h.seriesentry = static_cast<std::int16_t>(c.mark);
        const std::string before = "Horse is in solid shape. Has been doing very well lately.";
        EXPECT_EQ(trainercomments(h, CardForm::horsecard), before + c.horsecard) << c.mark;
        EXPECT_EQ(trainercomments(h, CardForm::ownerscard), before + c.ownerscard) << c.mark;
    }
}

// Each word covers a score above one ten up to and including the next: 40 is still in the second
// word and 41 in the third. The lowest word takes everything to 30 and the highest everything from
// 91. The staff sentences divide differently, with 40 opening a new band.
TEST(RatingWords, EachLadderAtItsBounds) {
    struct Case {
        int score;
        const char *speed, *accel, *stamina, *movement;
    } cases[] = {
        {-5, "Very Slow", "Not quick", "No Lungs", "Poor"},
        {0, "Very Slow", "Not quick", "No Lungs", "Poor"},
        {30, "Very Slow", "Not quick", "No Lungs", "Poor"},
        {31, "Slow", "Slow Out", "Questionable", "Sub Par"},
        {40, "Slow", "Slow Out", "Questionable", "Sub Par"},
        {41, "Below Average", "Needs work", "Needs Improvement", "Work Needed"},
        {50, "Below Average", "Needs work", "Needs Improvement", "Work Needed"},
        {51, "Average", "Average", "Average", "Average"},
        {60, "Average", "Average", "Average", "Average"},
        {61, "Above Average", "Above Average", "Above Average", "Above Average"},
        {70, "Above Average", "Above Average", "Above Average", "Above Average"},
        {71, "Has Speed", "Quick Steps", "Has Lungs", "Good Legs"},
        {80, "Has Speed", "Quick Steps", "Has Lungs", "Good Legs"},
        {81, "Very Fast", "Fast Out", "Excellent", "Smart Horse"},
        {90, "Very Fast", "Fast Out", "Excellent", "Smart Horse"},
        {91, "Top Notch", "Lightning", "Top Notch", "Incredible"},
        {150, "Top Notch", "Lightning", "Top Notch", "Incredible"},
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

// Speed, acceleration and stamina are each the rating plus a whole eighth of the trainer's bias in
// that skill. A bias of 69 adds 8, so a speed of 62 comes to 70 and stays in its word, while 63
// comes to 71 and moves up.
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
    // The bias joins the sum before it is halved, so it moves movement by half its worth. Without
    // it, 40 and 41 would come to 40 and read "Sub Par"; with it they come to 44.
    EXPECT_EQ(ratingwords(h, trainer(30, 30, 69)).movement, "Work Needed");
    h.legwork = 55;  // (40 + 55 + 8) / 2 = 51
    // The 8 decides this case too: 40 and 55 alone would come to 47 and keep the lower word.
    EXPECT_EQ(ratingwords(h, trainer(30, 30, 69)).movement, "Average");
    h.acceleration = 50;
    EXPECT_EQ(ratingwords(h, trainer(30, 8)).acceleration, "Average");  // 50 + 1
}

// The eighth is rounded down, not toward zero, and this shows for negative biases: -1 takes off 1
// and -9 takes off 2, where C++ integer division would give 0 and -1. The ratings are worked
// backwards from the wanted score, so a term that is off by one moves a box across the bound
// between 50 and 51.
TEST(RatingWords, EachBoxTakesTheWholeEighthOfItsOwnBiasRoundedDown) {
    struct Case {
        int bias, term;
    } cases[] = {{0, 0},  {7, 0},  {8, 1},  {15, 1}, {16, 2}, {30, 3},  {39, 4},
                 {40, 5}, {63, 7}, {64, 8}, {69, 8}, {-1, -1}, {-8, -1}, {-9, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bias);
        // A score of 51 reads "Average", one of 50 the word below it.
        for (int score : {51, 50}) {
            const bool above = score == 51;
            // For bias 30 the term is 3, so a wanted score of 51 needs a rating of 48. For
            // movement the sum is 102 - 3 = 99, split into 49 and 50, and (49 + 50 + 3) / 2 gives
            // 51 again.
            HorseRecord h = horse(100);
            h.speed = h.acceleration = h.stamina = static_cast<std::int16_t>(score - c.term);
            const int sum = 2 * score - c.term;  // movement: Int((control + leg work + term) / 2)
            h.control = static_cast<std::int16_t>(sum / 2);
            h.legwork = static_cast<std::int16_t>(sum - sum / 2);
            // The other two biases are 0, so a box that took the wrong one would show it. With
            // bias 30 and rating 48, a speed without its term would stay at 48 and read "Below
            // Average" where "Average" is expected.
            EXPECT_EQ(ratingwords(h, trainer(c.bias, 0, 0)).speed, above ? "Average" : "Below Average");
            EXPECT_EQ(ratingwords(h, trainer(0, c.bias, 0)).acceleration, above ? "Average" : "Needs work");
            const RatingWords w = ratingwords(h, trainer(0, 0, c.bias));
            EXPECT_EQ(w.stamina, above ? "Average" : "Needs Improvement");
            EXPECT_EQ(w.movement, above ? "Average" : "Work Needed") << "movement borrows the stamina bias";
        }
    }
}

// The half is dropped before the score meets the bounds. Control 30 and leg work 31 make 30.5,
// which would be above 30 and read "Sub Par" if the half were kept; as 30 it reads "Poor". The
// bias belongs inside the same halving: 50 and 51 need the 1 from bias 8 to reach 51.
TEST(RatingWords, MovementKeepsTheWholePartOfAnOddHalf) {
    struct Case {
        int control, legwork, staminabias;
        const char* word;
    } cases[] = {
        {30, 31, 0, "Poor"},         // 30.5
        {30, 32, 0, "Sub Par"},      // 31
        {50, 51, 7, "Work Needed"},  // 50.5
        {50, 51, 8, "Average"},      // (50 + 51 + 1) / 2 = 51
        {90, 91, 0, "Smart Horse"},  // 90.5
        {91, 90, 8, "Incredible"},   // 91
        {31, 31, -1, "Poor"},        // (62 - 1) / 2 = 30.5
        {0, -1, 0, "Poor"},          // -0.5
    };
    for (const Case& c : cases) {
        HorseRecord h = horse(100);
        h.control = static_cast<std::int16_t>(c.control);
        h.legwork = static_cast<std::int16_t>(c.legwork);
        EXPECT_EQ(ratingwords(h, trainer(0, 0, c.staminabias)).movement, c.word)
            << c.control << " + " << c.legwork << ", bias " << c.staminabias;
    }
}

// The health words start on the tens themselves: health 90 already has the top word, whereas a
// speed of 90 is still one word short of it. The trainer given here has no part in the health
// word.
TEST(RatingWords, HealthWordsAndTheOverallOpinion) {
    struct Health {
        int health;
        const char* word;
    } healths[] = {{100, "Tip Top"}, {90, "Tip Top"},       {89, "Excellent"}, {80, "Excellent"}, {79, "Great"},
                   {70, "Great"},    {69, "Good"},          {60, "Good"},      {59, "Average"},   {50, "Average"},
                   {49, "Below Average"}, {40, "Below Average"}, {39, "Poor"}, {30, "Poor"},      {29, "Sick"},
                   {20, "Sick"},     {19, "Pitiful"},       {0, "Pitiful"},
                   {-5, "Pitiful"},  {150, "Tip Top"}};
    for (const Health& c : healths) EXPECT_EQ(ratingwords(horse(c.health), trainer()).health, c.word) << c.health;

    // The error falls as judgement rises: 4 below 30, 3 from 30, 2 from 40, 1 from 50 and 0 from
    // 70. There is no step at 60, and neither a negative judgement nor one of 140 leaves the range
    // 0 to 4.
    struct Judgement {
        int j, error;
    } judgements[] = {{139, 0}, {70, 0}, {69, 1}, {50, 1}, {49, 2}, {40, 2}, {39, 3}, {30, 3}, {29, 4}, {140, 0},
                       {0, 4},   {-5, 4}};
    for (const Judgement& c : judgements) EXPECT_EQ(judgementerror(trainer(30, 30, 30, c.j)), c.error) << c.j;

    // The score is the horse's class plus the trainer's error. The words are uneven: 4 to 6 share
    // "Average", the other scores from 2 to 9 have a word each, and the ends take whatever lies
    // beyond, so 13 reads like 10 and -3 like 1.
    struct Opinion {
        int score;
        const char* word;
    } opinions[] = {{1, "Very Poor"}, {2, "Not Good"}, {3, "Sub Par"},     {4, "Average"},    {6, "Average"},
                    {7, "Solid Horse"}, {8, "Competitor"}, {9, "Champion"}, {10, "World Class"}, {13, "World Class"},
                    {0, "Very Poor"}, {-3, "Very Poor"}, {5, "Average"}};
    // A trainer of judgement 100 adds nothing, so the class is the score.
    for (const Opinion& c : opinions)
        EXPECT_EQ(ratingwords(horse(100, 0, c.score), trainer(30, 30, 30, 100)).opinion, c.word) << c.score;
    // The poorer the judgement, the higher a class-6 horse is rated.
    struct Judged {
        // Class 6 is the top of the wide "Average" band, so each further point of error moves the
        // word by one: 6, 7, 8, 9 and 10 as judgement falls from 70 to 29.
        int j;
        const char* word;
    } judged[] = {{100, "Average"},    {70, "Average"},    {69, "Solid Horse"}, {50, "Solid Horse"}, {49, "Competitor"},
                  {40, "Competitor"}, {39, "Champion"},   {30, "Champion"},    {29, "World Class"}};
    for (const Judged& c : judged)
        EXPECT_EQ(ratingwords(horse(100, 0, 6), trainer(30, 30, 30, c.j)).opinion, c.word) << c.j;
    // A class-5 horse under judgement 45 scores 7: "Solid Horse".
    EXPECT_EQ(ratingwords(horse(100, 0, 5), trainer(30, 30, 30, 45)).opinion, "Solid Horse");
}

// The modifier is -10 below 38, -5 from 38 to 49, +5 above 49 up to 79, and 0 above that. The
// argument is a mean and must not be rounded first: 49 gives -5 and 49.25 gives +5, 79 gives +5
// and 79.25 gives 0. It does not rise steadily, so the best scores shift the other's view less
// than middling ones do.
TEST(StaffComments, BiasModifierBands) {
    struct Case {
        double x;
        int m;
    } cases[] = {{0, -10}, {37.9, -10}, {38, -5}, {49, -5}, {49.5, 5}, {50, 5}, {79, 5}, {79.5, 0}, {80, 0}, {120, 0},
                 {-5, -10}, {37.5, -10}, {38.5, -5}, {48.5, -5}, {49.25, 5}, {49.99, 5}, {78.5, 5}, {79.25, 0}};
    for (const Case& c : cases) EXPECT_EQ(biasmodifier(c.x), c.m) << c.x;
}

// The order of the steps matters. The driver's bare mean gives a modifier for the trainer's mean,
// and that shifted trainer score gives the modifier for the driver's mean. Taking the trainer's
// bare 45 in the last step would give -5 and a view of 32.5, one sentence higher.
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
    // The driver's view stops at the shifted trainer score of 35, band 3. The two sentences after
    // it come from the bare skills 40 and 45, both band 4.
    EXPECT_EQ(driverontrainer(&d, t),
              "Trainer isn't horrible but sometimes I wonder if we could do better. "
              "This trainer is pretty good at teaching the horses to accelerate. "
              "Pretty good at training the horses speed. ");
    // The driver is passed as a pointer because a stable may have none. Each function then answers
    // with one fixed sentence, and neither an opinion nor a skill sentence is added.
    EXPECT_EQ(trainerondriver(nullptr, t), "We don't have a driver committed to us. ");
    EXPECT_EQ(driverontrainer(nullptr, t), "No driver available to comment.");

    // The skill bands: 90 and above have their own sentence; a negative skill none.
    d.control = 95;
    d.maneuvering = 9;
    // Here just the skill sentences are looked for, so the opinion before them is left open.
    // Manoeuvring 9 falls in the lowest band and control 95 in the highest, which shows that each
    // skill is judged by itself and not by their mean of 52.
    EXPECT_NE(trainerondriver(&d, t).find("Ability to manuever the horses are just awful."), std::string::npos);
    EXPECT_NE(trainerondriver(&d, t).find("I have never seen a driver with better control during races. "),
              std::string::npos);
    // A negative control has no sentence but still counts in the mean: (-1 + 80) / 2 = 39.5. The
    // view of 34.5 picks band 3, and manoeuvring 80 adds the only other sentence.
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
    // A score above 79 has modifier 0, so the trainer's score passes through unshifted and the
    // bounds below can be tested with plain numbers.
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
        // rfind from position 0 can match at the very start and nowhere else, so this checks that
        // the text opens with the opinion and leaves the rest to other tests.
        EXPECT_EQ(driverontrainer(&d, t).rfind(c.opinion, 0), 0u) << c.skill;
    }
    TrainerRecord top;
    top.generalskill = top.accelskill = top.speedskill = 101;
    // At 101 the opinion has run out but the skill sentences have not, so the text opens with the
    // acceleration sentence.
    EXPECT_EQ(driverontrainer(&d, top).rfind("Teaches horses how to accelerate to a world class level. ", 0), 0u);
    TrainerRecord below;
    below.generalskill = below.accelskill = below.speedskill = -3;
    // Below 0 neither the opinion nor the two skills have a sentence, and the whole text is empty.
    EXPECT_EQ(driverontrainer(&d, below), "");
}

// Even the worst driver takes 10 from the trainer's 100 and leaves 90, which is still above 79 and
// so has modifier 0.
TEST(StaffComments, TheTrainersViewOfTheDriverInEveryBand) {
    // Skills of 100 give the trainer a score above 79 whatever the driver's, so the trainer's
    // view is the driver score itself.
    const TrainerRecord t = skills(100, 100, 100);
    // Uneven pairs test the fractions between bands. Control 9 and manoeuvring 10 give 9.5, which
    // belongs to opinion 1 although control alone is in band 0. A mean of -0.5 has no opinion,
    // 100.5 still has the last one and 101 has none, while the skill sentences go on.
    struct Case {
        int control, maneuvering;
        int opinion, move, hold;  // bands of the three sentences, -1 none
    } cases[] = {
        {-1, -1, -1, -1, -1}, {-1, 0, -1, 0, -1},  // -1 and -0.5
        {0, 0, 0, 0, 0},      {9, 9, 0, 0, 0},    {9, 10, 1, 1, 0},   {10, 10, 1, 1, 1},   {19, 19, 1, 1, 1},
        {20, 19, 2, 1, 2},    {20, 20, 2, 2, 2},  {29, 29, 2, 2, 2},  {29, 30, 3, 3, 2},   {30, 30, 3, 3, 3},
        {39, 39, 3, 3, 3},    {40, 39, 4, 3, 4},  {40, 40, 4, 4, 4},  {49, 49, 4, 4, 4},   {49, 50, 5, 5, 4},
        {50, 50, 5, 5, 5},    {59, 59, 5, 5, 5},  {60, 59, 6, 5, 6},  {60, 60, 6, 6, 6},   {69, 69, 6, 6, 6},
        {69, 70, 7, 7, 6},    {70, 70, 7, 7, 7},  {79, 79, 7, 7, 7},  {80, 79, 8, 7, 8},   {80, 80, 8, 8, 8},
        {89, 89, 8, 8, 8},    {89, 90, 9, 9, 8},  {90, 90, 9, 9, 9},  {100, 100, 9, 9, 9}, {100, 101, 9, 9, 9},
        {101, 101, -1, 9, 9}, {150, 150, -1, 9, 9},
    };
    for (const Case& c : cases) {
        const DriverRecord d = driver(c.control, c.maneuvering);
        // band returns an empty string for -1, so a missing sentence simply drops out of the
        // joined text and the other two stay in their places.
        EXPECT_EQ(trainerondriver(&d, t), band(trainerondriveropinions, c.opinion) +
                                              band(manoeuvringsentences, c.move) + band(controlsentences, c.hold))
            << "control " << c.control << ", manoeuvring " << c.maneuvering;
    }
}

TEST(StaffComments, TheDriversViewOfTheTrainerInEveryBand) {
    // A driver of 80 and 80 scores 80 (modifier 0): the trainer score is the mean of the skills.
    const DriverRecord d = driver(80, 80);
    // Raising one skill by a point moves the mean by a third, enough to change the opinion: 9, 9
    // and 10 give 9.33 and band 1. The last row lifts the mean past 101 through the general skill
    // alone, so the opinion goes while acceleration and speed keep their sentences.
    struct Case {
        int general, accel, speed;
        int opinion, acceleration, speedband;  // -1 none
    } cases[] = {
        {-3, -3, -3, -1, -1, -1},   {-1, -1, 1, -1, -1, 0},    // -1 and -1/3
        {0, 0, 0, 0, 0, 0},         {9, 9, 9, 0, 0, 0},        {9, 9, 10, 1, 0, 1},     {10, 10, 9, 1, 1, 0},
        {10, 10, 10, 1, 1, 1},      {19, 19, 19, 1, 1, 1},     {19, 19, 20, 2, 1, 2},   {20, 20, 20, 2, 2, 2},
        {29, 29, 29, 2, 2, 2},      {29, 30, 29, 3, 3, 2},     {30, 30, 30, 3, 3, 3},   {39, 39, 39, 3, 3, 3},
        {39, 39, 40, 4, 3, 4},      {40, 40, 40, 4, 4, 4},     {49, 49, 49, 4, 4, 4},   {50, 49, 49, 5, 4, 4},
        {50, 50, 50, 5, 5, 5},      {59, 59, 59, 5, 5, 5},     {59, 60, 59, 6, 6, 5},   {60, 60, 60, 6, 6, 6},
        {69, 69, 69, 6, 6, 6},      {70, 69, 69, 7, 6, 6},     {70, 70, 70, 7, 7, 7},   {79, 79, 79, 7, 7, 7},
        {79, 79, 80, 8, 7, 8},      {80, 80, 80, 8, 8, 8},     {89, 89, 89, 8, 8, 8},   {89, 90, 89, 9, 9, 8},
        {90, 90, 90, 9, 9, 9},      {100, 100, 100, 9, 9, 9},  {100, 100, 101, 9, 9, 9}, {101, 101, 101, -1, 9, 9},
        {150, 95, 95, -1, 9, 9},
    };
    for (const Case& c : cases) {
        const TrainerRecord t = skills(c.general, c.accel, c.speed);
        // The expected parts stand in the order opinion, acceleration, speed; the general skill
        // has no part of its own.
        EXPECT_EQ(driverontrainer(&d, t), band(driverontraineropinions, c.opinion) +
                                              band(accelerationsentences, c.acceleration) +
                                              band(speedsentences, c.speedband))
            << c.general << ", " << c.accel << ", " << c.speed;
    }
}

// The earlier tests hold the other side's modifier at 0 to read the bands. Here the person judged
// stays fixed and the judging side varies, so a change of opinion can come from the modifier
// alone.
TEST(StaffComments, EachViewIsSkewedByTheOthersScore) {
    // The trainer on the driver: a driver of 45 and 45 (score 45, modifier -5) under skills
    // whose mean less 5 lands on each side of the modifier's bounds.
    const DriverRecord mid = driver(45, 45);
    // The trainer's mean is shifted by the driver's -5 and then used with its fraction. Skills of
    // 42, 43 and 43 give 42.67 - 5 = 37.67, still under 38, so the driver loses 10 and not 5. The
    // better trainer in the last row gives a lower opinion than the one before it, since the +5
    // ends above 79.
    struct Trainer {
        int general, accel, speed, opinion;
    } trainers[] = {
        {40, 40, 40, 3},  // 35: -10, so 35
        {42, 43, 43, 3},  // 37.67: -10
        {43, 43, 43, 4},  // 38: -5, so 40
        {54, 54, 53, 4},  // 48.67: -5
        {54, 54, 55, 5},  // 49.33: +5, so 50
        {84, 84, 84, 5},  // 79: +5
        {84, 84, 85, 4},  // 79.33: 0, so 45
    };
    // The driver's skills of 45 do not change, so the manoeuvring and control sentences stay at
    // index 4 and the opinion is the one part that moves.
    for (const Trainer& c : trainers)
        EXPECT_EQ(trainerondriver(&mid, skills(c.general, c.accel, c.speed)),
                  band(trainerondriveropinions, c.opinion) + manoeuvringsentences[4] + controlsentences[4])
            << c.general << ", " << c.accel << ", " << c.speed;

    // The driver on the trainer: skills of 45 under drivers on each side of the bounds.
    const TrainerRecord t = skills(45, 45, 45);
    // This direction has one step less: the driver's bare mean gives the modifier directly. It is
    // not rounded either, so 49 and 50 give 49.5, which is above 49 and adds 5 where 49 and 49
    // take 5 away.
    struct Driver {
        int control, maneuvering, opinion;
    } drivers[] = {
        {-1, -1, 3},  // -10: 35
        {35, 40, 3},  // 37.5: -10
        {38, 38, 4},  // -5: 40
        {49, 49, 4},  // -5
        {49, 50, 5},  // 49.5: +5, so 50
        {79, 79, 5},  // +5
        {79, 80, 4},  // 79.5: 0, so 45
    };
    for (const Driver& c : drivers) {
        const DriverRecord d = driver(c.control, c.maneuvering);
        // Both skill sentences stay at index 4, from the bare 45, while the opinion moves between
        // 3, 4 and 5.
        EXPECT_EQ(driverontrainer(&d, t),
                  band(driverontraineropinions, c.opinion) + accelerationsentences[4] + speedsentences[4])
            << c.control << ", " << c.maneuvering;
    }
}
