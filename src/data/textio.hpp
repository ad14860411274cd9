#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevalon {

// The text-file item rules of the game's small state files.
//
// Writing: a number is a blank (or the minus sign), its digits and a blank; a text is
// written bare; every write statement ends its line with CR LF.
// Reading: items are taken in order, each ending at a comma or at the line end; a number
// ignores its blanks, a text loses its leading blanks. Readers accept LF-only lines.

// " 5 ", "-25 ", " 0 ".
std::string numberitem(std::int64_t value);

// The number as text with a sign position: " 5", "-5". Used in captions and file names.
std::string signednumber(std::int64_t value);

// A real number (the race's lengths and margins) in its shortest decimal form with a sign
// position: " .44", "-.5", " 9999.22", " 5". The game keeps such values to seven significant
// digits, so a value that picked up a binary rounding error on its way ("5.220000000000001")
// is written as the number it stands for.
std::string realnumber(double value);
// The same as an item: " .44 ".
std::string realitem(double value);

// "day" + 5 + ".scd" -> "day 5.scd".
std::string numberedname(std::string_view stem, std::int64_t number, std::string_view extension);

class ItemWriter {
public:
    ItemWriter& number(std::int64_t value) { out_ += numberitem(value); return *this; }
    ItemWriter& real(double value) { out_ += realitem(value); return *this; }
    ItemWriter& text(std::string_view value) { out_ += value; return *this; }
    ItemWriter& endline() { out_ += "\r\n"; return *this; }
    // One write statement of a single number / a single text.
    ItemWriter& numberline(std::int64_t value) { return number(value).endline(); }
    ItemWriter& textline(std::string_view value) { return text(value).endline(); }
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

// Reads items from a file's bytes. Every read that runs past the end of the file, or a
// number item that is not a number, throws FileError naming the file.
class ItemReader {
public:
    ItemReader(std::string bytes, std::string filename);

    std::int64_t number();
    // A number that must fit in [lo, hi]; otherwise FileError.
    std::int64_t number(std::int64_t lo, std::int64_t hi);
    // A number that may hold decimals (".44", "-2.5", "9999.22"); an empty item reads as 0.
    // Anything that is not a finite number throws FileError.
    double real();
    std::string text();
    // The rest of the current line, commas and all (for readers that take whole lines).
    std::string line();
    bool atend() const;
    const std::string& filename() const { return filename_; }

private:
    std::string item();
    std::string bytes_;
    std::string filename_;
    std::size_t pos_ = 0;
};

// Splits a file into its lines (CR LF or LF), without the line ends; a last line without
// an end is kept, a final empty remainder is not.
std::vector<std::string> splitlines(std::string_view bytes);

}  // namespace trevalon
