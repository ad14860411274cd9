/*
 * Moves a World between the game folder and memory. The counts in the state file govern both
 * directions: loadworld checks them and reads that many records, and the save and stage functions
 * write that many back. The save functions rewrite a file directly, while the stage functions only
 * add encoded records to a batch that the caller has to complete.
 */
#include "season/world.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"

namespace trevalon {

namespace {
// Zero and the full capacity both pass. The error is raised against the state file, where the
// count stands, and its text names the record file concerned.
void checkcount(const char* file, int count, int capacity) {
    if (count < 0 || count > capacity)
        throw FileError(files::state, std::string("the count for ") + file + " is " + std::to_string(count) +
                                          ", outside 0.." + std::to_string(capacity));
}
}  // namespace

World loadworld(const std::filesystem::path& folder) {
    World w;
    w.state = readstatefile(folder);
    // All four counts are checked before any record file is read, so no load is sized by a count
    // out of range.
    checkcount(files::horses, w.state.numhorses, maxhorses);
    checkcount(files::trainers, w.state.numtrainers, maxtrainers);
    checkcount(files::stables, w.state.numstables, maxstables);
    checkcount(files::drivers, w.state.numdrivers, maxdrivers);
    w.horses = loadrecords<HorseRecord>(folder / files::horses, w.state.numhorses);
    w.trainers = loadrecords<TrainerRecord>(folder / files::trainers, w.state.numtrainers);
    w.stables = loadrecords<StableRecord>(folder / files::stables, w.state.numstables);
    w.drivers = loadrecords<DriverRecord>(folder / files::drivers, w.state.numdrivers);
    return w;
}

void savehorses(const std::filesystem::path& folder, const World& w) {
    saverecords(folder / files::horses, w.horses, w.state.numhorses);
}
void savetrainers(const std::filesystem::path& folder, const World& w) {
    saverecords(folder / files::trainers, w.trainers, w.state.numtrainers);
}
void savestables(const std::filesystem::path& folder, const World& w) {
    saverecords(folder / files::stables, w.stables, w.state.numstables);
}
void savedrivers(const std::filesystem::path& folder, const World& w) {
    saverecords(folder / files::drivers, w.drivers, w.state.numdrivers);
}

void stagehorses(StagedRewrites& batch, const std::filesystem::path& folder, const World& w) {
    // The records are encoded during this call, so later changes to w do not reach the batch.
    batch.stage(folder / files::horses, encoderecords(w.horses, w.state.numhorses, files::horses));
}
void stagestables(StagedRewrites& batch, const std::filesystem::path& folder, const World& w) {
    batch.stage(folder / files::stables, encoderecords(w.stables, w.state.numstables, files::stables));
}
void stagetrainers(StagedRewrites& batch, const std::filesystem::path& folder, const World& w) {
    batch.stage(folder / files::trainers, encoderecords(w.trainers, w.state.numtrainers, files::trainers));
}
void stagedrivers(StagedRewrites& batch, const std::filesystem::path& folder, const World& w) {
    batch.stage(folder / files::drivers, encoderecords(w.drivers, w.state.numdrivers, files::drivers));
}

void saveworld(const std::filesystem::path& folder, const World& w) {
    savehorses(folder, w);
    savetrainers(folder, w);
    savestables(folder, w);
    savedrivers(folder, w);
    // Written last: if a record file fails with an exception, the state file keeps its old counts
    // and day.
    writestatefile(folder, w.state);
}

}  // namespace trevalon
