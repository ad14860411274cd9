/*
 * Holds the six name lists to their rules, both as shipped and as found in a player's folder. One
 * table, rules(), gives each list's file, needed count and field width, and the tests walk it:
 * first against the library's own table and the asset files, then through ensurenamelists, which
 * fills gaps in a folder, and checknamelists, which reports a list that is missing or too short.
 * The folder tests write into a scratch folder made afresh for each test.
 */
#include "data/namelists.hpp"

#include "data/fileio.hpp"
#include "scratchfolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace trevalon;

namespace {

struct ListRule {
    std::string file;
    int needed;
    std::size_t width;  // the record field the name goes into
    bool horse;
};

// What the game reads from each list and the field each name must fit.
const std::vector<ListRule>& rules() {
    // The order matters: the first test compares this table with namelistinfo() entry by entry.
    static const std::vector<ListRule> r = {
        {"mhname.txt", 1000, 20, true}, {"fhname.txt", 600, 20, true}, {"bhname.txt", 2000, 20, true},
        {"tname.txt", 200, 25, false},  {"sname.txt", 100, 25, false}, {"driver.txt", 400, 25, false}};
    return r;
}

std::string assetbytes(const std::string& file) {
    return readwholefile(fs::path(TREVALON_ASSETS) / file);
}

std::string lower(std::string s) {
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which a plain char above 127 can have.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The lines of a file that must end every line in CR LF; a fault is reported and ends the split.
std::vector<std::string> crlflines(const std::string& file, const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t e = bytes.find("\r\n", pos);
        // "A\r\nB" yields the line A and one reported failure; the unfinished B is not returned,
        // so a caller sees one line fewer.
        if (e == std::string::npos) {
            ADD_FAILURE() << file << ": the last line does not end in CR LF";
            break;
        }
        out.push_back(bytes.substr(pos, e - pos));
        pos = e + 2;
    }
    return out;
}

// Why the name breaks a rule of the shipped lists; empty when it keeps them all.
std::string namefault(const std::string& name, std::size_t width) {
    if (name.empty()) return "empty line";
    // The width is counted in bytes. A name that fills the field exactly is allowed.
    if (name.size() > width) return "longer than " + std::to_string(width);
    for (char c : name)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != ' ' && c != '\'' && c != '-' && c != '.')
            return std::string("holds the character code ") + std::to_string(static_cast<unsigned char>(c));
    // The game pads and trims names; these four would be taken for its own markers.
    const auto first = name.find_first_not_of(' ');
    // A name of blanks alone has no first non-blank, so it is taken as empty here instead of
    // calling substr with npos.
    const std::string trimmed = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
    // Tested on the trimmed, lower-case name and ahead of the blank test, so " None " is reported
    // as a reserved word and not for its blanks.
    for (const char* word : {"retired", "unknown", "none", "hif"})
        if (lower(trimmed) == word) return "a reserved word";
    if (trimmed != name) return "leading or trailing blank";
    return {};
}

class TempFolder : public ::testing::Test {
protected:
    // Must stay above dir_, which is initialised from it: members are built in the order they are
    // declared.
    trevalon::testing::ScratchFolder scratch{"trevalon-namelists"};
    fs::path dir_ = scratch.path();
    void write(const std::string& file, const std::string& bytes) {
        // Binary mode keeps CR LF and LF exactly as given on every platform.
        std::ofstream(dir_ / file, std::ios::binary) << bytes;
    }
    std::string read(const std::string& file) { return readwholefile(dir_ / file); }
    // A list of n distinct names.
    static std::string names(int n, const char* eol = "\r\n") {
        std::string out;
        for (int i = 0; i < n; ++i) out += "Name " + std::to_string(i) + eol;
        return out;
    }
};

}  // namespace

TEST(NameLists, TheTableNamesTheSixListsAndTheirCounts) {
    const auto& info = namelistinfo();
    ASSERT_EQ(info.size(), rules().size());
    for (std::size_t i = 0; i < info.size(); ++i) {
        EXPECT_EQ(info[i].file, rules()[i].file);
        EXPECT_EQ(info[i].needed, rules()[i].needed) << rules()[i].file;
    }
}

TEST(NameLists, ShippedListsKeepEveryRule) {
    // Shared by the three horse lists, because a horse's name becomes part of a file name and two
    // horses with one name would share that file. Staff lists are left out, so a driver may be
    // called like a horse.
    std::map<std::string, std::string> horsenames;  // lower-case name -> list it came from
    for (const auto& rule : rules()) {
        SCOPED_TRACE(rule.file);
        const std::string bytes = assetbytes(rule.file);
        const auto lines = crlflines(rule.file, bytes);
        EXPECT_GE(lines.size(), static_cast<std::size_t>(rule.needed));

        std::set<std::string> seen;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& name = lines[i];
            const std::string fault = namefault(name, rule.width);
            EXPECT_TRUE(fault.empty()) << "line " << i + 1 << " \"" << name << "\": " << fault;
            // insert reports false for a name already in this list. Case is ignored, so "Star" and
            // "STAR" count as the same name.
            EXPECT_TRUE(seen.insert(lower(name)).second) << "line " << i + 1 << " \"" << name << "\" twice";
            if (rule.horse) {
                auto [at, fresh] = horsenames.emplace(lower(name), rule.file);
                // A repeat inside one list was reported just above, so only a clash between two
                // lists is reported here.
                if (!fresh && at->second != rule.file)
                    ADD_FAILURE() << "\"" << name << "\" is in " << at->second << " and " << rule.file;
            }
        }
    }
}

TEST(NameLists, TheProgramCarriesTheShippedBytes) {
    for (const auto& rule : rules()) {
        SCOPED_TRACE(rule.file);
        const std::string bytes = assetbytes(rule.file);
        // Needed before the comparison: an unknown name gives empty bytes, and an empty asset
        // would match them.
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(shippednamelist(rule.file) == bytes);
    }
    EXPECT_TRUE(shippednamelist("horse.dat").empty());
    EXPECT_TRUE(shippednamelist("").empty());
}

TEST_F(TempFolder, EnsurePutsInMissingListsAndLeavesPresentOnesAlone) {
    // One name is far below the 200 needed, yet the file must survive: ensurenamelists looks at
    // whether a list is there, not at what it holds.
    const std::string own = "Only Trainer\r\n";
    write("tname.txt", own);
    ensurenamelists(dir_);
    for (const auto& rule : rules()) {
        SCOPED_TRACE(rule.file);
        ASSERT_TRUE(fileexists(dir_ / rule.file));
        if (rule.file == "tname.txt") {
            EXPECT_EQ(read(rule.file), own);
        } else {
            EXPECT_TRUE(read(rule.file) == shippednamelist(rule.file));
        }
    }
    // A second call finds everything in place and changes nothing.
    write("driver.txt", names(400));
    ensurenamelists(dir_);
    EXPECT_EQ(read("tname.txt"), own);
    EXPECT_EQ(read("driver.txt"), names(400));
    // No temporary files are left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 6);
}

TEST_F(TempFolder, CheckAcceptsTheShippedListsAndListsOfExactlyTheNeededLength) {
    ensurenamelists(dir_);
    EXPECT_EQ(checknamelists(dir_), "");
    for (const auto& rule : rules()) write(rule.file, names(rule.needed));
    EXPECT_EQ(checknamelists(dir_), "");
    // Readers accept LF-only lines, so the check does too.
    write("sname.txt", names(100, "\n"));
    EXPECT_EQ(checknamelists(dir_), "");
}

TEST_F(TempFolder, CheckNamesTheMissingOrShortList) {
    struct Case {
        const char* file;
        bool missing;  // otherwise one name short
    };
    for (const Case c : {Case{"mhname.txt", true}, Case{"driver.txt", true}, Case{"fhname.txt", false},
                         Case{"bhname.txt", false}, Case{"sname.txt", false}, Case{"tname.txt", false}}) {
        SCOPED_TRACE(c.file);
        // All six lists are written again in each round, because the folder still holds the fault
        // of the round before.
        for (const auto& rule : rules()) write(rule.file, names(rule.needed));
        const auto& rule = *std::find_if(rules().begin(), rules().end(), [&](const ListRule& r) { return r.file == c.file; });
        if (c.missing)
            fs::remove(dir_ / c.file);
        else
            write(c.file, names(rule.needed - 1));
        const std::string report = checknamelists(dir_);
        EXPECT_NE(report.find(c.file), std::string::npos) << report;
        // The report must name the faulty list alone, or the player would be sent to a good one.
        for (const auto& other : rules())
            if (other.file != c.file) {
                EXPECT_EQ(report.find(other.file), std::string::npos) << report;
            }
    }
}
