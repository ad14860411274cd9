/*
 * Turns lists of horse names or record numbers into text files and back, padding names and
 * range-checking the numbers it reads. The functions that touch a file take its name from
 * qualifierlistname, so a bad list number throws before the folder is touched. Lines for starting
 * or appending are built first by the two line functions and then written as they stand.
 */
#include "data/qualifierlists.hpp"

#include "data/commit.hpp"

#include "data/errors.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

#include <stdexcept>
#include <system_error>

namespace trevalon {

std::string qualifierlistname(int n) {
    if (n < 1 || n > qualifierlistcount) throw std::out_of_range("qualifier list " + std::to_string(n));
    return "pacing" + std::to_string(n) + ".ddd";
}

// Built by count, since a literal beginning with a NUL would give an empty string.
std::string emptyqualifiername() { return std::string(20, '\0'); }

void writequalifiernames(const fs::path& folder, int n, const std::vector<std::string>& names) {
    ItemWriter w;
    for (const std::string& name : names) w.textline(padded(name, 20));
    writefileatomic(folder / qualifierlistname(n), w.bytes());
}

std::vector<std::string> readqualifiernames(const fs::path& folder, int n) {
    const std::string file = qualifierlistname(n);
    ItemReader r(readwholefile(folder / file), file);
    std::vector<std::string> out;
    while (!r.atend()) out.push_back(padded(r.text(), 20));
    return out;
}

std::vector<int> readqualifiernumbers(const fs::path& folder, int n, int most, int numhorses) {
    const std::string file = qualifierlistname(n);
    ItemReader r(readwholefile(folder / file), file);
    std::vector<int> out;
    // The size is tested first, so a `most` of 0 returns an empty list, though the file must still
    // be readable.
    while (static_cast<int>(out.size()) < most && !r.atend()) {
        std::int64_t v = r.number();
        // Compared as 64 bits, before the narrowing to int. With numhorses 2000, both 0 and 2000
        // pass and 2001 throws.
        if (v < 0 || v > numhorses)
            throw FileError(file, "line " + std::to_string(out.size() + 1) + " names horse " + std::to_string(v) +
                                      ", outside 0.." + std::to_string(numhorses));
        out.push_back(static_cast<int>(v));
    }
    return out;
}

std::string qualifiernameline(std::string_view name) { return ItemWriter().textline(padded(name, 20)).bytes(); }

std::string qualifiernumberline(int recordnumber) { return ItemWriter().numberline(recordnumber).bytes(); }

void startqualifierlist(const fs::path& folder, int n, std::string_view line) {
    writefileatomic(folder / qualifierlistname(n), line);
}

void appendqualifierlist(const fs::path& folder, int n, std::string_view line) {
    appendtofile(folder / qualifierlistname(n), line);
}

void removequalifierlist(const fs::path& folder, int n) {
    removefile(folder / qualifierlistname(n));
}

}  // namespace trevalon
