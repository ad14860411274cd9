#pragma once
// pass.dat: the horse a window hands to a card, as record 1, its 20-character name.
#include "data/fileio.hpp"

#include <string>
#include <string_view>

namespace trevalon {

// The name cut or blank-padded to its 20 characters.
void passhorse(const fs::path& folder, std::string_view name);
// The name pass.dat holds; FileError when it holds no record.
std::string readpasshorse(const fs::path& folder);

}  // namespace trevalon
