#pragma once
// The six name lists that ship with the game.
#include "data/fileio.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace trevalon {

struct NameListInfo {
    const char* file;
    int needed;  // lines the game reads from it
};
// mhname.txt, fhname.txt, bhname.txt, tname.txt, sname.txt, driver.txt and how many names
// each must hold.
const std::vector<NameListInfo>& namelistinfo();

// The program's own copy of a list (empty when the name is not one of the six).
std::string_view shippednamelist(std::string_view file);

// Puts the program's own copy of every list that is missing from the folder there.
void ensurenamelists(const fs::path& folder);

// Empty when every list is present and long enough; otherwise what is wrong, naming the file.
std::string checknamelists(const fs::path& folder);

}  // namespace trevalon
