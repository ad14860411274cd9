#pragma once
// Little-endian field access for the record codecs.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace trevalon {

inline void put16(char* p, std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<char>(u & 0xFF);
    p[1] = static_cast<char>(u >> 8);
}
inline void put32(char* p, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}
inline std::int16_t get16(const char* p) {
    auto u = static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
    return static_cast<std::int16_t>(u);
}
inline std::int32_t get32(const char* p) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}
// A text field is exactly n bytes: cut when longer, padded with blanks when shorter.
inline void puttext(char* p, std::size_t n, const std::string& s) {
    std::size_t k = s.size() < n ? s.size() : n;
    std::memcpy(p, s.data(), k);
    std::memset(p + k, ' ', n - k);
}
// A never-assigned text field holds zero bytes; it reads as blanks.
inline std::string gettext(const char* p, std::size_t n) {
    std::string s(p, n);
    for (char& c : s)
        if (c == '\0') c = ' ';
    return s;
}
inline void putraw(char* p, const std::array<std::uint8_t, 4>& a) { std::memcpy(p, a.data(), 4); }
inline std::array<std::uint8_t, 4> getraw(const char* p) {
    std::array<std::uint8_t, 4> a{};
    std::memcpy(a.data(), p, 4);
    return a;
}

}  // namespace trevalon
