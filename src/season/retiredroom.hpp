#pragma once
// Room in a full retired.dat. The game is meant to be played for as long as the player likes,
// and retired.dat holds at most maxretired horses: were a full file to keep every retiree
// out, no slot would ever be freed again and the same horses would race on, older every
// year. So a retirement that finds the file full makes room: the dead horse with the
// smallest career prize money (the earliest retired of equals) leaves it, and the records
// after it move up one, so the file keeps the order of retirement. A living retired horse
// never leaves, for it may still be a parent; with none dead the retiree cannot go.
// The leaving horse's history files go with it, so that a new horse may bear its name again
// without meeting an old history. Parents are kept by name, so a foal of a horse that left
// simply finds its parent no more.
#include "data/records.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace trevalon {

// The record of retired.dat (records 1..count of `retired`) that leaves to make room, or 0
// when no retired horse is dead. Only a dead flag of 1 is dead: a damaged flag keeps its
// horse, which is never removed on a guess.
int retiredroomrecord(const std::vector<HorseRecord>& retired, int count);

// A horse that left retired.dat, and the record it held when it left.
struct LeftRetired {
    int record = 0;
    HorseRecord horse;
};

// When records 1..count fill retired.dat (count at maxretired or more), makes room for one
// more retiree: the leaving horse is taken out of `retired` (sized count + 1, element 0
// unused), the records after it move up one and `count` goes down by one; the horse is added
// to `left`. Returns false, changing nothing, when no horse can leave. Below maxretired there
// is room already and nothing changes.
bool makeretiredroom(std::vector<HorseRecord>& retired, int& count, std::vector<LeftRetired>& left);

// The history files ("hse" and "pre" + the 20-character name + ".ddd") of horses gone from
// the game that stand in the folder and that no horse still bears: no record 1..numhorses of
// `horses` (free slots included) nor 1..count of `retired`, as the step leaves them, holds the
// name. A name that cannot name a file has none. Something other than a file standing under
// such a name is a FileError naming it, before anything is removed.
std::vector<std::filesystem::path> unbornehistoryfiles(const std::filesystem::path& folder,
                                                       const std::vector<std::string>& gone,
                                                       const std::vector<HorseRecord>& horses, int numhorses,
                                                       const std::vector<HorseRecord>& retired, int count);
// The same for the horses that left retired.dat.
std::vector<std::filesystem::path> leftoverhistoryfiles(const std::filesystem::path& folder,
                                                        const std::vector<LeftRetired>& left,
                                                        const std::vector<HorseRecord>& horses, int numhorses,
                                                        const std::vector<HorseRecord>& retired, int count);

}  // namespace trevalon
