#include "records/handover.hpp"

#include "data/commit.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"

namespace trevalon {

HorseHandOver passlistedhorse(const std::filesystem::path& folder, const std::string& text, int record) {
    PassRecord pass;
    pass.name = padded(text, 20);
    FileCommit step(folder);
    saverecords(folder / files::pass, std::vector<PassRecord>{PassRecord{}, pass}, 1);
    step.commit();
    return {pass.name, record};
}

}  // namespace trevalon
