/*
 * Turns the figures of a horse, a driver and a trainer into the sentences and words of the horse
 * cards. The trainer's comments are joined from a health sentence, a form sentence and extras,
 * while the rating words come from skills first skewed by the trainer's biases. The two staff
 * comments share one pair of scores, and each side's score is shifted by how good the other is.
 * Everything is worked out from the arguments, so the functions can be called in any order.
 */
#include "records/assessments.hpp"

#include <cmath>
#include <cstdint>

namespace trevalon {

namespace {

// The whole part of a quotient, rounded down as the game's Int is.
int floordiv(int a, int b) {
    // C++ division drops the fraction towards zero, which is one too high for a negative inexact
    // quotient. With b = 8, -20 gives -2 here and the next line makes it -3; -16 divides evenly
    // and stays -2.
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The tests are separate ifs and the last one passed wins, so they must stay in rising order.
// Health 80 passes the limits 49, 56, 62, 70 and 78 and ends with the sentence for good condition.
std::string healthsentence(int health) {
    std::string s;
    if (health < 50)
        s = "Horse appears to be very weak and sick.  Possibly not getting enough vitamins or supplies.  Should address "
            "this situation.";
    // Together with the test for under 50 this covers every whole number, so the result is never
    // empty.
    if (health > 49)
        s = "Horse seems to be weak.  Possible virus or not being cared for properly.  Something you should look into.";
    if (health > 56) s = "Horse doesn't seem to be very healthy.  Could be suffering from bad care or a virus.";
    if (health > 62) s = "This horse isn't feeling well.  Something has it under the weather.";
    if (health > 70) s = "This horse seem physically fit, but could be better with some TLC.";
    if (health > 78) s = "Horse is in good condition.  He could use some extra attention to toughen it up.";
    if (health > 85) s = "Horse is in solid shape.";
    if (health > 92) s = "Horse is in excellent shape.  Being very well cared for and it shows.  Spring in it's step.";
    if (health > 97) s = "Perfectly cared for horse.   Superb condition, healthy and happy.";
    return s;
}

// A negative form means good recent races; where the bands overlap the later test wins.
std::string formsentence(int f, int c) {
    // Stays empty for a form from -12 to 10, and the comment then goes without a form sentence.
    std::string s;
    if (f < -12) s = " Has been doing very well lately.";
    if (f < -18) s = " Running very strong as of late.";
    if (f < -22) s = " Strong running horse that is running well in this class.";
    // A sentence tied to the class must follow the plain one with the same limit, or it would be
    // overwritten. Form -24 ends here in class 5 but keeps the sentence above in class 8.
    if (f < -22 && c < 8) s = " Running too well for this class.  Might be moving up soon.";
    if (f < -26) s = " Has had a few good races lately and getting noticed.";
    if (f < -26 && c < 8) s = " His nice starts lately could get him up in class very soon.";
    if (f > 10) s = " Still searching for a great streak.";
    if (f > 15) s = " Hasn't been overly strong in recent starts.";
    if (f > 20) s = " Has struggled when looking at his last couple of races.";
    if (f > 26) s = " Big time struggles lately.";
    if (f > 26 && c > 3) s = " Could be dropping in class soon.";
    // The limits do not simply rise from here on: the low-class sentences come last so that they
    // replace the general ones. Form 22 in class 2 passes this test and ends with the one about
    // poor competition, while form 30 in class 2 goes on to the very last.
    if (f > 18 && c < 5) s = " Can't get too much farther down in class and still racing poor.";
    if (f > 26 && c == 10) s = " Shouldnt run in the open paces, has been struggling.";
    if (f > 19 && c < 3) s = " Racing against poor competition and still not getting it done.";
    if (f > 26 && c < 3) s = " Horse just isn't producing.  Might be best suited for kids parties.";
    return s;
}

// A ladder of "above" thresholds: the start word, then each threshold passed replaces it.
std::string ladder(int score, const int (&above)[7], const char* const (&words)[8]) {
    // The thresholds must rise, and a score equal to one does not pass it. With the rating steps,
    // 30 keeps the start word, 31 takes the second, and 65 passes four steps and takes the fifth.
    // The array references fix the sizes at seven and eight, so a table of another length does not
    // compile.
    std::string w = words[0];
    for (int i = 0; i < 7; ++i)
        if (score > above[i]) w = words[i + 1];
    return w;
}

constexpr int ratingsteps[7] = {30, 40, 50, 60, 70, 80, 90};
// These steps are compared with a class, not a skill. The gap between 3 and 6 gives scores 4, 5
// and 6 the same middle word; a score of 1 or less gets the lowest and 10 or more the highest.
constexpr int opinionsteps[7] = {1, 2, 3, 6, 7, 8, 9};

// Unlike the ladders, the first match returns, so the limits must fall, and each limit belongs to
// its own word: 90 is already "Tip Top". Anything below 20, negative values included, is
// "Pitiful".
std::string healthword(int health) {
    if (health >= 90) return "Tip Top";
    if (health >= 80) return "Excellent";
    if (health >= 70) return "Great";
    if (health >= 60) return "Good";
    if (health >= 50) return "Average";
    if (health >= 40) return "Below Average";
    if (health >= 30) return "Poor";
    if (health >= 20) return "Sick";
    return "Pitiful";
}

// The ten opinion bands: from 0 and below 10, above 9 and below 20, ... above 89 and below
// 101; a later band wins where two overlap, and a score outside them all gives nothing.
const char* opinion(double v, const char* const (&sentences)[10]) {
    // Starts as an empty text rather than null, because the callers build a std::string from the
    // result. A score can fall below 0 once a modifier of -10 or -5 is added.
    const char* s = "";
    // The bands overlap only for fractions, which the averages of two and three skills produce. 29
    // lies in the third band alone, while 29.5 lies in the third and the fourth, and the fourth
    // wins.
    if (v >= 0 && v < 10) s = sentences[0];
    for (int k = 1; k < 9; ++k)
        if (v > 10 * k - 1 && v < 10 * (k + 1)) s = sentences[k];
    if (v > 89 && v < 101) s = sentences[9];
    return s;
}

// One sentence per band of ten of an integer skill, the last for 90 and above.
const char* skillband(int skill, const char* const (&sentences)[10]) {
    // A negative skill would index before the table, so it gives no sentence. Skills of 90 and
    // more share the last entry, which keeps 100 from reaching past the end; 47 picks entry 4.
    if (skill < 0) return "";
    return sentences[skill >= 90 ? 9 : skill / 10];
}

double driverscore(const DriverRecord& d) { return (double(d.control) + double(d.maneuvering)) / 2.0; }

// The mean of three skills, shifted by the modifier of the driver's own score. Skills 60, 70 and
// 80 average 70; a driver with control 40 and maneuvering 44 scores 42, which brings -5 and a
// result of 65. It reads the driver, so callers must rule out a missing one first.
double trainerscore(const DriverRecord& d, const TrainerRecord& t) {
    return (double(t.generalskill) + double(t.accelskill) + double(t.speedskill)) / 3.0 + biasmodifier(driverscore(d));
}

}  // namespace

std::string trainercomments(const HorseRecord& h, CardForm form) {
    // The form sentence brings its own leading blank, so the two join without a separator, also
    // when the form sentence is empty.
    std::string text = healthsentence(h.health) + formsentence(h.form, h.raceclass);
    const bool owners = form == CardForm::ownerscard;
    if (owners) {
        // Offered only for sex 1, not yet gelded and below class 6.
        if (h.gelded == 0 && h.raceclass < 6 && h.sex == 1) text += " Could see some improvement if castrated. ";
        if (h.stamina < 50 && h.lasix == 0) text += " Lasix could be helpful.";
    }
    // Entry values other than 1 and 3 add no sentence.
    if (h.seriesentry == 1) text += owners ? " Entered in pacing series race!" : "Entered in pacing series race!";
    if (h.seriesentry == 3) text += owners ? " Entered in championship!" : "Entered in championship!";
    return text;
}

// Each later, narrower test replaces the earlier result, so the order matters. A judgement of 45
// passes the limits 140, 70 and 50 and gives 2; from 70 up the error is 0.
int judgementerror(const TrainerRecord& t) {
    const int j = t.classjudgement;
    int e = 0;
    if (j < 140) e = 0;
    if (j < 70) e = 1;
    if (j < 50) e = 2;
    if (j < 40) e = 3;
    if (j < 30) e = 4;
    return e;
}

// The words show the horse as this trainer sees it: an eighth of a bias, rounded down, is added to
// the skill before the ladder. A speed bias of -20 counts as -3, so speed 42 is judged as 39 and
// reads "Slow" instead of "Below Average". Each word table runs from worst to best and needs
// exactly eight entries.
RatingWords ratingwords(const HorseRecord& h, const TrainerRecord& t) {
    static const char* const speed[8] = {"Very Slow", "Slow",          "Below Average", "Average",
                                         "Above Average", "Has Speed", "Very Fast",     "Top Notch"};
    static const char* const accel[8] = {"Not quick",     "Slow Out",    "Needs work", "Average",
                                         "Above Average", "Quick Steps", "Fast Out",   "Lightning"};
    static const char* const stamina[8] = {"No Lungs",      "Questionable", "Needs Improvement", "Average",
                                           "Above Average", "Has Lungs",    "Excellent",         "Top Notch"};
    static const char* const movement[8] = {"Poor",          "Sub Par",   "Work Needed", "Average",
                                            "Above Average", "Good Legs", "Smart Horse", "Incredible"};
    static const char* const opinionwords[8] = {"Very Poor",   "Not Good",   "Sub Par",  "Average",
                                                "Solid Horse", "Competitor", "Champion", "World Class"};
    const int staminaterm = floordiv(t.staminabias, 8);
    RatingWords w;
    w.speed = ladder(h.speed + floordiv(t.speedbias, 8), ratingsteps, speed);
    w.acceleration = ladder(h.acceleration + floordiv(t.accelbias, 8), ratingsteps, accel);
    w.stamina = ladder(h.stamina + staminaterm, ratingsteps, stamina);
    // The movement score borrows the stamina bias; it has none of its own.
    w.movement = ladder(floordiv(h.control + h.legwork + staminaterm, 2), ratingsteps, movement);
    // Health is read straight from the record; no bias touches it.
    w.health = healthword(h.health);
    // The error is added to the class, so a poor judge overrates the horse. Class 5 with a
    // judgement of 35 becomes 8 and reads "Competitor", where a judgement of 70 or more leaves it
    // at "Average".
    w.opinion = ladder(h.raceclass + judgementerror(t), opinionsteps, opinionwords);
    return w;
}

// Takes a fractional score, and the limits matter to the fraction: below 38 gives -10, 38 to 49
// gives -5, anything above 49 up to 79 gives +5, and above 79 gives 0. So 49 lowers the other's
// score while 49.5 raises it.
int biasmodifier(double x) {
    if (x < 38) return -10;
    if (x < 50) return x > 49 ? 5 : -5;
    if (x <= 79) return 5;
    return 0;
}

std::string trainerondriver(const DriverRecord* driver, const TrainerRecord& t) {
    // Must stay first, as everything below reads through the pointer.
    if (!driver) return trainerondrivernone;
    static const char* const opinions[10] = {
        "Our driver stinks. He doesn't run our horses well at all! ",
        "I don't much care for our driver. ",
        "Our driver isn't the best we can find. ",
        "We might be able to find a better driver if we try. ",
        "Our driver is average. ",
        "The driver isn't bad, he has some good abilities. ",
        "The driver we have has been doing well with what he has to work with. ",
        "Our driver is one of the finest. ",
        "Drivers don't get much better than ours.  He is very good. ",
        "I don't think there is a better driver out there. "};
    // Entry k serves a skill from 10k to 10k + 9, and the last one everything from 90. Each
    // sentence ends in a blank because the parts are joined without a separator.
    static const char* const moves[10] = {
        "Ability to manuever the horses are just awful.  Almost seems to not know whats going on out there. ",
        "Ability to get the horses to move smoothly is questionable at best.  Just doesn't seem comfortable out there. ",
        "Getting horses to manuever is pretty poor and you can see the struggle sometimes in races.  Maybe some time "
        "will help but not sure. ",
        "Sometimes moves the horses well but sometimes seems to not know what to do. I can't say this driver is "
        "keepable but might be with some time? ",
        "This driver shows some flashes of greatness, but once in awhile gets stuck when there seems to be ways out. ",
        "Driver shows some great moves at times but not completely sold. ",
        "The driver does make moves that rival the best in the game, sometimes moves too quickly around but makes up "
        "for it. ",
        "The driver can really shake things up.  Makes moves at the right times and knows when to pull around. ",
        "One thing about this driver is he can move the horses as good as any other. ",
        "There isn't a better driver in the game as far as moving the horses right. He gets around very well in "
        "traffic. "};
    static const char* const controls[10] = {
        "Control is horrible. ",
        "Doesn't seem to control the horses very well at all. ",
        "Keeping the horses under control is a weakness for this driver. ",
        "Control is average.  Not a strong point and not a weakness. ",
        "Seems to have a good knack for controlling the horses. ",
        "Controls the horses well during the races. ",
        "Never seems to lose control of the horses and quick to recover if control IS lost. ",
        "Control is a strongpoint. Not many have better control of their horses. ",
        "Control is awesome. ",
        "I have never seen a driver with better control during races. "};
    // The driver's score counts twice: directly, and inside the trainer's score that picks the
    // modifier. Control 50 and maneuvering 60 give 55, which adds 5 to a trainer averaging 45;
    // that 50 in turn adds 5 to the driver, and 60 picks the seventh opinion.
    const double v = driverscore(*driver) + biasmodifier(trainerscore(*driver, t));
    return std::string(opinion(v, opinions)) + skillband(driver->maneuvering, moves) +
           skillband(driver->control, controls);
}

std::string driverontrainer(const DriverRecord* driver, const TrainerRecord& t) {
    // The trainer's score depends on the driver's figures, so without a driver there is nothing to
    // work it out from.
    if (!driver) return driverontrainernone;
    static const char* const opinions[10] = {
        "How do you expect anyone to win with this person as our trainer? ",
        "This trainer couldn't train a dog to sit. ",
        "I think we could find a better trainer. ",
        "Trainer isn't horrible but sometimes I wonder if we could do better. ",
        "Trainer is an average one. Doesn't impress me but we can win some. ",
        "This trainer works very hard and the horses seem to respond well. ",
        "One of the hardest working trainers. Horses are responding well. ",
        "Trainer could be a world class trainer with some time. ",
        "This trainer is not easily replaced. There are very few is none that are better. ",
        "Could be the best trainer around. "};
    static const char* const accels[10] = {
        "Technique on horses acceleration isn't working at all. ",
        "Teaching horses to accelerate doesn't seem to be a priority. ",
        "Acceleration doesn't seem to be tops on this trainers mind. ",
        "He teaches the horses to accelerate but doesn't focus on it much. ",
        "This trainer is pretty good at teaching the horses to accelerate. ",
        "Acceleration is a key training focus. ",
        "He teaches the horses to really light it up early in races. ",
        "He really shows the horses how to get out quick and is very good at it. ",
        "He teaches these horses how to have quick feet and accelerate fast. ",
        "Teaches horses how to accelerate to a world class level. "};
    static const char* const speeds[10] = {
        "The all out speed of the horses could be in danger with this trainer. ",
        "Speed could suffer with some of the horses. Not focusing on that area at all. ",
        "His speed training is not one to be desired. ",
        "Horses seem to be responding well to the speed training, but it could be better. ",
        "Pretty good at training the horses speed. ",
        "Teaches the horses well with their speed. ",
        "Good speed teaching will help the stable. ",
        "Speed is a great concern of this trainer and it shows in the horses. ",
        "Loves to teach the horses to get out and run and does a great job. ",
        "You can't find a better trainer for speed training. "};
    // The driver's modifier is already part of this score, so none is added here as it is in the
    // other direction.
    const double v = trainerscore(*driver, t);
    // The general skill shows only through the opinion. The acceleration and speed sentences use
    // the bare skills, without the modifier.
    return std::string(opinion(v, opinions)) + skillband(t.accelskill, accels) + skillband(t.speedskill, speeds);
}

}  // namespace trevalon
