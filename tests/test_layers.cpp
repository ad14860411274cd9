// The library's house plan, from the ground up: data, season, raceday, records, stable, play
// (whole days strung together), then the windows. A file includes only its own layer and those
// below it, and names each header by its layer ("stable/staff.hpp"), so the order can be read
// off the includes alone; Qt stays in the windows' layer.
#include "scratchfolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 7> layers{"data", "season", "raceday", "records", "stable", "play", "ui"};

// -1 for a folder that has no place in the plan yet: a new folder must be given one.
int rank(std::string_view layer) {
    const auto at = std::find(layers.begin(), layers.end(), layer);
    return at == layers.end() ? -1 : static_cast<int>(at - layers.begin());
}

// Every include under `src` that breaks the plan, one line each: "stable/x.cpp includes ui/".
std::vector<std::string> houseplanbreaches(const fs::path& src) {
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]*)\")");
    static const std::regex angled(R"(^\s*#\s*include\s*<(Q[A-Za-z]*)[/>.])");
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".hpp")) continue;
        const std::string where = fs::relative(file, src).generic_string();
        const std::string from = where.substr(0, where.find('/'));
        if (rank(from) < 0) {
            found.push_back(where + " stands in no layer");
            continue;
        }
        std::ifstream in(file);
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (std::regex_search(line, m, quoted)) {
                const std::string header = m[1];
                const std::size_t slash = header.find('/');
                const std::string to = slash == std::string::npos ? std::string() : header.substr(0, slash);
                if (rank(to) < 0)
                    found.push_back(where + " includes \"" + header + "\", which names no layer");
                else if (rank(to) > rank(from))
                    found.push_back(where + " includes " + to + "/");
            } else if (from != "ui" && std::regex_search(line, m, angled)) {
                found.push_back(where + " includes Qt's <" + std::string(m[1]) + ">");
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

TEST(HousePlan, NoIncludeInTheGameRunsUpALayer) {
    EXPECT_EQ(houseplanbreaches(fs::path(TREVALON_TESTS_DIR) / ".." / "src"), std::vector<std::string>{});
}

TEST(HousePlan, TheCheckFindsEveryKindOfBreach) {
    trevalon::testing::ScratchFolder scratch("trevalon-houseplan");
    const fs::path src = scratch.path();
    // Allowed: its own layer, any below it, system headers, Qt in the windows.
    put(src / "stable/a.cpp", "#include \"stable/a.hpp\"\n#include \"data/records.hpp\"\n#include <vector>\n");
    put(src / "play/b.cpp", "#include \"stable/auction.hpp\"\n#include \"raceday/race.hpp\"\n");
    put(src / "ui/c.cpp", "#include \"play/playday.hpp\"\n#include <QWidget>\n#include <QtWidgets/QLabel>\n");
    put(src / "records/notes.txt", "#include \"ui/theme.hpp\"\n");
    // Breaches.
    put(src / "records/d.hpp", "#pragma once\n  #  include \"stable/listpages.hpp\"\n");
    put(src / "raceday/e.cpp", "#include \"play/playday.hpp\"\n#include \"raceday/race.hpp\"\n");
    put(src / "data/f.cpp", "#include \"../ui/theme.hpp\"\n#include \"local.hpp\"\n#include <QString>\n");
    put(src / "newfolder/g.cpp", "#include \"data/records.hpp\"\n");
    put(src / "h.cpp", "\n");

    EXPECT_EQ(houseplanbreaches(src), (std::vector<std::string>{
                                          "data/f.cpp includes \"../ui/theme.hpp\", which names no layer",
                                          "data/f.cpp includes \"local.hpp\", which names no layer",
                                          "data/f.cpp includes Qt's <QString>",
                                          "h.cpp stands in no layer",
                                          "newfolder/g.cpp stands in no layer",
                                          "raceday/e.cpp includes play/",
                                          "records/d.hpp includes stable/",
                                      }));
}
