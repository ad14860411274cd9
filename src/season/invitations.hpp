#pragma once
// The invitational fields the hub picks on fixed days, the finals it fills from the heat
// finishers the raceway lists, and the fillers that write a list into a day's entry file.
// The series lists share the drawing step (season/series.hpp).
#include "data/errors.hpp"
#include "data/records.hpp"
#include "season/world.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace trevalon {

// What one run of a day's season jobs did.
struct SeasonJobsResult {
    int newsflag = 0;             // 1 once a newspaper line about a horse of stable 1 was written
    bool horseswritten = false;   // horse.dat was rewritten (days 170 and 191)
    std::vector<FileError> failures;  // the steps that could not be done; the jobs went on past them
};

// The records a job may look at: 1..numhorses, and never past the array the hub loaded.
int jobhorsecount(const World& world);
// The keys the lists are drawn by.
inline std::int64_t bycareerprize(const HorseRecord& h) { return h.careerprize; }
inline std::int64_t bypoints(const HorseRecord& h) { return h.points; }
inline std::int64_t byprize(const HorseRecord& h) { return h.prize; }

enum class ListKind { invitation, series };
// "invite N.ddd" or "series N.ddd".
std::string listfilename(ListKind kind, int day);

// The fillers: which list each reads and the race slots it fills, ten posts a slot.
enum class Filler { invite, racethree, babytrot, champtrot, racenine, seriesadd, mainseriesadd };
ListKind fillerlist(Filler filler);
std::vector<int> fillerslots(Filler filler);
int fillercount(Filler filler);  // 10, 20 or 50

// Reads the entry file and the list file of day `whichinvite` and rewrites the entry file with
// the filler's slots replaced whole by the list, entry k going to post k of the first slot,
// entry 10 + k to post k of the next, and so on; every other slot is written back as read.
// A number in the list outside 0..numhorses is a FileError naming the list; a free slot
// (HorseRecord.nextday 500) in the list leaves its post empty. Nothing is written when
// either file cannot be read. No horse record changes.
void fillentries(const std::filesystem::path& folder, const World& world, Filler filler, int whichinvite);

// One horse, one race a day: whether `horse` already holds a post on the day of `entries` in a
// race other than the draw's own `slots` (1..12; the draw's own posts are its earlier fill,
// which it replaces). Every draw that posts horses passes such a horse over.
bool postedelsewhere(const Entries& entries, int horse, const std::vector<int>& slots);

// The posts of a day as far as they can be read; a file that cannot be read holds none (the
// fill that follows reports it).
Entries postsasfar(const std::filesystem::path& folder, int day);

// One list the hub draws: from the horses that fit, the `count` best by the key (descending,
// equal keys in record order), with a newspaper line for each horse of stable 1 among them.
struct ListDraw {
    int trigger = 0;   // the day the hub draws it
    int raceday = 0;   // the day whose entry file and list file it writes
    int count = 10;
    ListKind kind = ListKind::invitation;
    Filler filler = Filler::invite;
    bool (*fits)(const HorseRecord&) = nullptr;
    std::int64_t (*key)(const HorseRecord&) = nullptr;
    std::string newstext;  // joined after the horse's name
};

// The newspaper line about one horse: "Day #", the day with its sign position, " -", the name
// with the blanks at both ends trimmed, and the text.
std::string seasonnewsline(int trigger, const HorseRecord& horse, std::string_view text);

// Draws the list: every horse 1..numhorses that fits, whoever owns it (a free slot never
// fits, nor a horse posted in another race of the race day); rewrites the list file with the first `count` record numbers (0 for each missing
// place); appends a newspaper item for each of them whose owner is stable 1 and sets
// result.newsflag; then fills the race slots. A failed step throws and leaves what was written.
void drawlist(const std::filesystem::path& folder, const World& world, const ListDraw& draw, SeasonJobsResult& result);

// The nineteen invitations, in the order of their trigger days.
const std::vector<ListDraw>& invitationdraws();

// One final filled from a qualifier list of heat finishers (record numbers).
struct FinisherCopy {
    int trigger = 0;
    int source = 0;   // qualifier list 1..4 (pacing1.ddd .. pacing4.ddd)
    int raceday = 0;  // the final's day; its invitation list file takes the copy
    Filler filler = Filler::invite;
};

// Copies the first ten finishers of the source to the invitation list of the final's day and
// fills the final's slot. A source with fewer than ten gives 0 for the missing places, a
// horse listed twice keeps only its first place, and a horse posted in another race of the
// final's day is passed over for the next finisher. A missing source (no heat of the group was
// run, or the hub has already taken the list up today) copies nothing and changes nothing;
// returns whether it copied. A bad source is a FileError naming it, with nothing written.
bool copyfinishers(const std::filesystem::path& folder, const World& world, const FinisherCopy& copy);

// The five copies, in the order of their trigger days.
const std::vector<FinisherCopy>& finishercopies();

}  // namespace trevalon
