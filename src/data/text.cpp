/*
 * Converts between the single-byte Windows-1252 text the game keeps and UTF-8, and holds small
 * helpers for blanks, money and narrowing numbers. Both directions share one table for bytes
 * 0x80..0x9F; outside that range a byte and its code point are the same number. Text coming in is
 * first decoded whole to code points and then mapped one by one, so the name rules test characters
 * and not raw UTF-8 bytes. The functions keep no state and can be called in any order.
 */
#include "data/text.hpp"

#include <array>
#include <limits>

namespace trevalon {

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Picks the sequence length from the size of `c`, then stores six bits in each byte after the
// first. 0x20AC takes three bytes: 0xE0 | 2, 0x80 | 0x02, 0x80 | 0x2C, which is E2 82 AC.
void pututf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Code points 0x80..0x9F fall through to the table and find no match there, since its entries all
// lie above 0xFF; they come back as nothing. 0x20AC matches at index 0 and gives byte 0x80.
std::optional<char> tocp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] != 0 && high[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Decodes UTF-8 to code points; nothing when malformed.
std::optional<std::u32string> decodeutf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte tell how many bytes follow: 0xC3 >> 5 is 6, so one more.
        // A stray continuation byte, or one from 0xF8 up, gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0) return std::nullopt;
        // Keeps only the payload bits of the first byte. For C3 A9 that is 3, and the loop makes
        // (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= extra; ++k) {
            // The text stops in the middle of a character.
            if (i + static_cast<std::size_t>(k) >= s.size()) return std::nullopt;
            auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (cb & 0x3F);
        }
        // Overlong forms would let a comma or a slash through in disguise; surrogates and
        // values past U+10FFFF are not characters.
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        // C0 AC, for instance, decodes to 0x2C, a comma, but two bytes must give at least 0x80, so
        // it is refused.
        if (c < least[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

std::string todisplay(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char ch : cp1252) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // pass the first test as ASCII.
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            char32_t c = high[b - 0x80];
            pututf8(out, c == 0 ? 0xFFFD : c);
        } else {
            pututf8(out, b);
        }
    }
    return out;
}

// One character that does not fit refuses the whole text; nothing is dropped or replaced. An empty
// text gives an empty string, not nothing.
std::optional<std::string> fromdisplay(std::string_view utf8) {
    auto cps = decodeutf8(utf8);
    if (!cps) return std::nullopt;
    std::string out;
    for (char32_t c : *cps) {
        auto b = tocp1252(c);
        if (!b) return std::nullopt;
        out += *b;
    }
    return out;
}

// Sets `name` only when every character passes, and otherwise only `refusal`, for the first one
// that fails. Blanks are not trimmed and an empty name is accepted. The comma matters because it
// ends an item in the text files, the slashes because horse names become part of file names.
NameCheck checkplayername(std::string_view utf8) {
    NameCheck r;
    auto cps = decodeutf8(utf8);
    if (!cps) {
        r.refusal = "That name holds characters the game cannot keep.  Please type another.";
        return r;
    }
    std::string out;
    for (char32_t c : *cps) {
        if (c == ',' || c == '"' || c == '/' || c == '\\') {
            r.refusal = "A name may not hold a comma, a double quote, / or \\.  Please type another.";
            return r;
        }
        // Tested before the conversion so that 0x80..0x9F get this message and not the one for
        // characters without a Windows-1252 form.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
            r.refusal = "A name may not hold a control character.  Please type another.";
            return r;
        }
        auto b = tocp1252(c);
        if (!b) {
            r.refusal = "That name holds characters the game cannot keep.  Please type another.";
            return r;
        }
        out += *b;
    }
    r.name = out;
    return r;
}

std::string padded(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// Strips the blank character only; tabs stay. A text of nothing but blanks comes back empty.
std::string trimmed(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string rtrimmed(std::string_view s) {
    const std::size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

namespace {
std::string groupdigits(std::uint64_t v) {
    std::string d = std::to_string(v);
    std::string out;
    int n = static_cast<int>(d.size());
    for (int i = 0; i < n; ++i) {
        out += d[static_cast<std::size_t>(i)];
        // Digits still to come after this one. In 1234567 that is 6 after the 1 and 3 after the 4,
        // giving 1,234,567; the test for 0 keeps a comma off the end.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}
// Negating the lowest 64-bit value directly would overflow. Adding 1 first brings it into range,
// and the 1 is given back in unsigned arithmetic.
std::uint64_t magnitude(std::int64_t v) {
    return v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1u : static_cast<std::uint64_t>(v);
}
}  // namespace

std::string formatmoney(std::int64_t dollars) { return (dollars < 0 ? "-$" : "$") + groupdigits(magnitude(dollars)); }

std::string formatmoney2(std::int64_t dollars) { return formatmoney(dollars) + ".00"; }

// Values past either end stick there instead of wrapping: 40000 becomes 32767 and -40000 becomes
// -32768.
std::int16_t clamp16(std::int64_t v) {
    if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(v);
}

std::int32_t clamp32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

}  // namespace trevalon
