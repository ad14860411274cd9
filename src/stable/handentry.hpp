#pragma once
// Entering a horse by hand into a post of a race of the stable window's day view.
#include "data/dialogs.hpp"
#include "stable/yourstable.hpp"

#include <string>

namespace trevalon {

inline constexpr const char* takenslotmessage = "Choose an empty slot";
inline constexpr const char* nohorsemessage = "Choose a horse first";
inline constexpr const char* twoyearoldmessage = "This horse is 2 years old and can only enter baby races!";
inline constexpr const char* tooyoungmessage = "This horse is too young to enter races yet.  It would be a rules violation!";
inline constexpr const char* overtwomessage = "This horse is over 2 years old.  Baby races are for 2 year olds only!";
inline constexpr const char* trottermessage = "This horse is a trotter and cannot be entered in PACING Races";
inline constexpr const char* pacermessage = "This horse is a pacer and cannot be entered in TROT races!";
inline constexpr const char* dayonemessage = "You can't schedule today.  These races have already been set.";
inline constexpr const char* darkdaymessage =
    "If you think your horse can only win when he races by himself maybe you should consider retiring or selling "
    "him.  The track is CLOSED when it says TRACK IS DARK!!";
inline constexpr const char* qualifymessage =
    "Your horse has to earn that trip my friend.  You have to qualify or be invited to these races.";
inline constexpr const char* scheduledmessage = "This horse already scheduled!";
inline constexpr const char* pastdaymessage =
    "The races of that day have already been run.  Choose a day that is still to come.";

// What the refusals need besides the window: whether the current day's races have begun to
// be run (the race day's progress), so an entry for it would never race.
struct HandEntryDay {
    bool currentdayraced = false;
};

// The race day's progress of the current day as the stable window finds it: a day a crash cut
// off after its first races has begun (raceday.ddd). A damaged progress file is a FileError.
HandEntryDay handentryday(const YourStable& ys);

// The refusal for a click on row `row` of race list `list` (0..11), or "" when the horse may
// be entered. Changes nothing.
std::string handentryrefusal(const YourStable& ys, int list, int row, HandEntryDay day = {});

// The click: the refusal's message in a box, or the horse in the race's first empty post,
// the day's entry file and horse.dat written as one step, the day view redrawn and the picked
// horse's "Next day scheduled:" line set to its new day. Returns
// whether the horse was entered. A file the writes need that cannot be read whole is a
// FileError, with nothing written.
bool handentry(YourStable& ys, Dialogs& dialogs, int list, int row, HandEntryDay day = {});

}  // namespace trevalon
