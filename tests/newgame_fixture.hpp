#pragma once
// A game folder of its own for each test or benchmark run, with name lists whose names tell
// which list they came from and in which place ("Colt 0007" is the seventh male name).
#include "data/commit.hpp"
#include "data/namelists.hpp"
#include "scratchfolder.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace newgametest {

namespace fs = std::filesystem;

using GameFolder = trevalon::testing::ScratchFolder;

inline std::string liststem(const std::string& file) {
    if (file == "mhname.txt") return "Colt";
    if (file == "fhname.txt") return "Filly";
    if (file == "bhname.txt") return "Either";
    if (file == "tname.txt") return "Trainer";
    if (file == "sname.txt") return "Stable";
    return "Driver";
}

inline std::string listname(const std::string& file, int n) {
    std::string digits = std::to_string(n);
    return liststem(file) + " " + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

inline void writelist(const fs::path& folder, const std::string& file, int count) {
    std::ofstream out(folder / file, std::ios::binary);
    for (int n = 1; n <= count; ++n) out << listname(file, n) << "\r\n";
}

inline void writenamelists(const fs::path& folder) {
    for (const auto& info : trevalon::namelistinfo()) writelist(folder, info.file, info.needed);
}

// Every file of the folder with its bytes, but the journal (how the steps were grouped).
inline std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename() == trevalon::files::journal) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

}  // namespace newgametest
