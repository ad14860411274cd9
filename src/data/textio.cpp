/*
 * Turns numbers and texts into the items of the game's text files and takes them apart again. The
 * writing side builds each item from a signed number form that also goes into file names. On the
 * reading side ItemReader holds the whole file in memory and one position that moves forward only;
 * its number and text reads go through item(), which also steps over the comma or line end, while
 * line() takes whatever is left of the line.
 */
#include "data/textio.hpp"

#include "data/errors.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace trevalon {

std::string numberitem(std::int64_t value) { return signednumber(value) + " "; }

// The blank stands where a minus sign would. File names are built from this too, so changing it
// would make existing files impossible to find.
std::string signednumber(std::int64_t value) {
    std::string text = std::to_string(value);
    if (value >= 0) text.insert(text.begin(), ' ');
    return text;
}

std::string realnumber(double value) {
    // "inf" or "nan" in a file would be refused by ItemReader::real().
    if (!std::isfinite(value)) return " 0";
    // Seven significant digits: as many decimals as the whole part leaves room for.
    double magnitude = std::fabs(value);
    // 9999.22 has 4 whole digits and so gets 3 decimals. Values below 1 count as 0 digits, which
    // also keeps zero away from log10.
    int wholedigits = magnitude < 1 ? 0 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    int decimals = wholedigits >= 7 ? 0 : 7 - wholedigits;
    // The largest double has 309 whole digits, so the text fits.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, magnitude);
    std::string digits(buf);
    // Without a decimal point the zeros at the end belong to the number: 1234560 must keep its
    // last one.
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    if (digits == "0") return " 0";  // also a value that rounds away to nothing, or -0
    // The digits came from the magnitude, so the sign is taken from the value itself.
    return (value < 0 ? "-" : " ") + digits;
}

std::string realitem(double value) { return realnumber(value) + " "; }

std::string numberedname(std::string_view stem, std::int64_t number, std::string_view extension) {
    std::string out(stem);
    out += signednumber(number);
    out += extension;
    return out;
}

ItemReader::ItemReader(std::string bytes, std::string filename)
    : bytes_(std::move(bytes)), filename_(std::move(filename)) {}

bool ItemReader::atend() const { return pos_ >= bytes_.size(); }

// Returns the raw item, blanks included, and leaves the position after its terminator. "a,,b"
// gives "a", an empty item and "b", but after a comma that is the very last byte there is no
// further item.
std::string ItemReader::item() {
    if (atend()) throw FileError(filename_, "the file ends too early");
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\n' && bytes_[pos_] != '\r') ++pos_;
    std::string out = bytes_.substr(start, pos_ - start);
    if (pos_ < bytes_.size()) {
        if (bytes_[pos_] == ',') {
            ++pos_;
        } else {
            // CR LF must go as one line end; a leftover LF would be read as an extra empty item.
            if (bytes_[pos_] == '\r') ++pos_;
            if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
        }
    }
    return out;
}

std::int64_t ItemReader::number() {
    std::string raw = item();
    std::size_t b = raw.find_first_not_of(" \t");
    if (b == std::string::npos) return 0;  // an empty item reads as 0
    std::size_t e = raw.find_last_not_of(" \t");
    std::string_view digits(raw.data() + b, e - b + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole item must be used up, so "12x" and "5 6" are refused, as is a number too large for
    // 64 bits.
    if (ec != std::errc() || ptr != digits.data() + digits.size())
        throw FileError(filename_, "\"" + raw + "\" is not a number");
    return value;
}

std::int64_t ItemReader::number(std::int64_t lo, std::int64_t hi) {
    std::int64_t v = number();
    if (v < lo || v > hi)
        throw FileError(filename_, std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

double ItemReader::real() {
    std::string raw = item();
    std::size_t b = raw.find_first_not_of(" \t");
    if (b == std::string::npos) return 0;
    std::size_t e = raw.find_last_not_of(" \t");
    std::string_view digits(raw.data() + b, e - b + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts "inf" and "nan" as numbers, hence the extra test.
    if (ec != std::errc() || ptr != digits.data() + digits.size() || !std::isfinite(value))
        throw FileError(filename_, "\"" + raw + "\" is not a number");
    return value;
}

// Blanks at the end stay, so a name written padded comes back padded.
std::string ItemReader::text() {
    std::string raw = item();
    std::size_t b = raw.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : raw.substr(b);
}

// After an item that ended at a comma this gives the rest of that line; after one that ended its
// line, the whole next line.
std::string ItemReader::line() {
    if (atend()) throw FileError(filename_, "the file ends too early");
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != '\n' && bytes_[pos_] != '\r') ++pos_;
    std::string out = bytes_.substr(start, pos_ - start);
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return out;
}

// Only LF splits here, unlike in ItemReader, where a lone CR also ends a line. "a\r\nb" gives "a"
// and "b".
std::vector<std::string> splitlines(std::string_view bytes) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t e = bytes.find('\n', pos);
        std::size_t end = e == std::string_view::npos ? bytes.size() : e;
        std::size_t textend = end;
        // The test against `pos` keeps an empty line from looking at the byte before it.
        if (textend > pos && bytes[textend - 1] == '\r') --textend;
        out.emplace_back(bytes.substr(pos, textend - pos));
        pos = e == std::string_view::npos ? bytes.size() : e + 1;
    }
    return out;
}

}  // namespace trevalon
