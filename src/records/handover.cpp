/*
 * Writes the chosen name to pass.dat and returns it padded, with its record number.
 */
#include "records/handover.hpp"

#include "data/passfile.hpp"
#include "data/text.hpp"

namespace trevalon {

HorseHandOver passlistedhorse(const std::filesystem::path& folder, const std::string& text, int record) {
    passhorse(folder, text);
    return {padded(text, 20), record};
}

}  // namespace trevalon
