#pragma once
// The test track: the horse handed over from the stable window runs against the clock. The
// time is shown and forgotten; a run costs 200 dollars to a stable without a practice track.
#include "data/fileio.hpp"
#include "data/random.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"

#include <string>
#include <vector>

namespace trevalon {

inline constexpr const char* testtrackcaption = "Test Track";
inline constexpr const char* testrunmessage = "Test Run!";
inline constexpr const char* testruncostnote = " Cost was $200";
inline constexpr int testruncost = 200;

struct TestTrack {
    fs::path folder;
    SeasonState state;
    std::string passname;  // pass.dat's 20-character name
    std::vector<HorseRecord> horses{1};
    std::vector<TrainerRecord> trainers{1};
    std::vector<StableRecord> stables{1};
    int whichhorse = 0;  // 0: the name handed over is no horse's

    std::string Label1;  // the name without its trailing blanks
    std::string Label3;  // the time
    std::string Label5;  // the comments
};

// Reads the state, pass.dat, the horses, trainers and stables. The horse is `horserecord`
// when the stable window handed one over and it bears pass.dat's name; otherwise the last
// horse of that name; a vacated slot is no horse. A missing or short file is a FileError.
void loadtesttrack(TestTrack& t, const fs::path& folder, int horserecord = 0);

struct TrialTime {
    int seconds = 0;
    int fifths = 0;
};
// The time of one run: 115 less the class, a second for each of acceleration, speed and
// stamina below 50, three for a trotter, then 0..2 seconds and the fifths drawn.
TrialTime trialtime(const HorseRecord& h, Rng& rng);


// The two sentences of the comment.
std::string accelerationsentence(int acceleration);
std::string speedsentence(int speed);

// One press of "RUN HORSE": charges the run (one step of the game), shows the time and the
// comments, and returns the message for the player. Nothing happens (and nothing is charged,
// nothing drawn) when no horse was found: returns an empty text.
std::string testrun(TestTrack& t, Rng& rng);

}  // namespace trevalon
