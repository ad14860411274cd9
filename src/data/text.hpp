#pragma once
// The game keeps its texts as single-byte Windows-1252; the windows show UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trevalon {

// Windows-1252 bytes to UTF-8 for display. The five bytes Windows-1252 leaves undefined
// show as the replacement character.
std::string todisplay(std::string_view cp1252);

// UTF-8 typed by the player to Windows-1252; nothing when a character has no Windows-1252 form
// or the UTF-8 is malformed.
std::optional<std::string> fromdisplay(std::string_view utf8);

// A name the player types for the game to keep (a stable name, a foal's name): refused with
// the reason when it holds a comma, a double quote, a slash, a backslash, a control character
// or a character Windows-1252 cannot hold; otherwise its Windows-1252 bytes, uncut.
struct NameCheck {
    std::optional<std::string> name;
    std::string refusal;  // the message for the player when refused
};
NameCheck checkplayername(std::string_view utf8);

// Left-justified, blank-padded or cut to `width` characters.
std::string padded(std::string_view s, std::size_t width);
// Blanks removed at both ends.
std::string trimmed(std::string_view s);
// Blanks removed at the end only, as names are stored left-justified.
std::string rtrimmed(std::string_view s);

// "$1,234", "-$2,500"; with two decimals "$1,234.00". Independent of the user's locale.
std::string formatmoney(std::int64_t dollars);
std::string formatmoney2(std::int64_t dollars);

// Saturating store of 64-bit arithmetic into the 16- and 32-bit record fields.
std::int16_t clamp16(std::int64_t v);
std::int32_t clamp32(std::int64_t v);

}  // namespace trevalon
