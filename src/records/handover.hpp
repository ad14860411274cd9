#pragma once
// Handing a horse from a list to its card: the 20-character name goes into pass.dat, where the
// card reads it, and the record the row was built from goes with it, so the card shows that
// horse even when another horse carries the same name.
#include <filesystem>
#include <string>

namespace trevalon {

struct HorseHandOver {
    std::string name20;  // as pass.dat holds it: cut or blank-padded to 20 characters
    int record = 0;      // the record of horse.dat (or retired.dat) behind the row
};

// Writes the name as record 1 of pass.dat and returns the hand-over.
HorseHandOver passlistedhorse(const std::filesystem::path& folder, const std::string& text, int record);

}  // namespace trevalon
