#pragma once
// The whole world as a window loads it: the season state and records 1..count of each
// record file, element i holding record i (element 0 is never read or written).
#include "data/fileio.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"

#include <filesystem>
#include <vector>

namespace trevalon {

struct World {
    SeasonState state;
    std::vector<HorseRecord> horses{1};
    std::vector<TrainerRecord> trainers{1};
    std::vector<StableRecord> stables{1};
    std::vector<DriverRecord> drivers{1};
};

// Reads the state file and horse.dat, trainer.dat, stable.dat and jockey.dat by its counts.
// Counts outside the capacities, or files shorter than their counts, are a FileError.
World loadworld(const std::filesystem::path& folder);

// Each of these rewrites one record file whole from the world's records 1..count.
void savehorses(const std::filesystem::path& folder, const World& world);
void savetrainers(const std::filesystem::path& folder, const World& world);
void savestables(const std::filesystem::path& folder, const World& world);
void savedrivers(const std::filesystem::path& folder, const World& world);
// The same rewrites staged in a batch, their temporaries written but not yet synced: the
// caller syncs the batch once and commits it, so that files rewritten together cost the disk
// one wait instead of one each.
void stagehorses(StagedRewrites& batch, const std::filesystem::path& folder, const World& world);
void stagestables(StagedRewrites& batch, const std::filesystem::path& folder, const World& world);
void stagetrainers(StagedRewrites& batch, const std::filesystem::path& folder, const World& world);
void stagedrivers(StagedRewrites& batch, const std::filesystem::path& folder, const World& world);
// All four record files and the state file (last).
void saveworld(const std::filesystem::path& folder, const World& world);

// The range check every reader of a horse number from a file makes before indexing.
inline bool validhorse(const World& w, int number) {
    return number >= 1 && number <= w.state.numhorses && static_cast<std::size_t>(number) < w.horses.size();
}

}  // namespace trevalon
