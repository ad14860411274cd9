/*
 * Produces random draws from a 64-bit Mersenne twister whose state is renewed 312 words at a time.
 * Renewing also tempers the words into out_, and next_ counts how many of them have been handed
 * out; seeding sets it to the end so that the first draw renews. Saving stores just next_ and the
 * raw state, since restoring can temper the words again.
 */
#include "data/random.hpp"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cmath>

namespace trevalon {

namespace {

constexpr int shift = 156;  // the twister's middle word
constexpr std::uint64_t upperbits = 0xFFFFFFFF80000000ull;
constexpr std::uint64_t lowerbits = 0x7FFFFFFFull;
constexpr std::uint64_t twistmatrix = 0xB5026F5AA96619E9ull;

std::uint64_t twist(std::uint64_t word, std::uint64_t following, std::uint64_t far) {
    const std::uint64_t y = (word & upperbits) | (following & lowerbits);
    // For an odd y, 0 - 1 wraps to all ones and lets twistmatrix through; for an even y the mask
    // is 0. This needs no branch.
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & twistmatrix);
}

std::uint64_t temper(std::uint64_t z) {
    z ^= (z >> 29) & 0x5555555555555555ull;
    z ^= (z << 17) & 0x71D67FFFEDA60000ull;
    z ^= (z << 37) & 0xFFF7EEE000000000ull;
    z ^= z >> 43;
    return z;
}

}  // namespace

void Twister64::seed(std::uint64_t s) {
    state_[0] = s;
    for (std::size_t i = 1; i < words; ++i)
        state_[i] = 6364136223846793005ull * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
    next_ = words;
}

void Twister64::renew() {
    constexpr std::size_t n = words, m = shift;
    auto& x = state_;
    // The first half reads words not yet renewed, the second the renewed first half; each loop
    // runs an even count so that the compiler takes it two words at a time with no tail.
    std::size_t k = 0;
    for (; k < n - m; ++k) x[k] = twist(x[k], x[k + 1], x[k + m]);
    for (; k < n - 2; ++k) x[k] = twist(x[k], x[k + 1], x[k + m - n]);
    x[n - 2] = twist(x[n - 2], x[n - 1], x[m - 2]);
    // The last word's follower is x[0], which the first loop has already renewed; the sequence
    // depends on that.
    x[n - 1] = twist(x[n - 1], x[0], x[m - 1]);
    for (std::size_t i = 0; i < n; ++i) out_[i] = temper(x[i]);
    next_ = 0;
}

std::string Twister64::save() const {
    std::string out = std::to_string(next_);
    for (std::uint64_t w : state_) {
        out += ' ';
        out += std::to_string(w);
    }
    out += "\r\n";
    return out;
}

bool Twister64::restore(const std::string& text) {
    std::array<std::uint64_t, words> state{};
    const char* p = text.c_str();
    char* end = nullptr;
    errno = 0;
    const unsigned long long next = std::strtoull(p, &end, 10);
    // A place of 312 is valid: all words are used up and the next draw renews.
    if (end == p || next > static_cast<unsigned long long>(words)) return false;
    for (std::size_t i = 0; i < words; ++i) {
        p = end;
        state[i] = static_cast<std::uint64_t>(std::strtoull(p, &end, 10));
        if (end == p || errno == ERANGE) return false;
    }
    while (*end == ' ' || *end == '\r' || *end == '\n') ++end;
    if (*end != '\0') return false;
    // Reached only when the whole text has parsed, so a refused text leaves the generator as it
    // was.
    state_ = state;
    next_ = static_cast<int>(next);
    // The words drawn next are the tempered state, as the last renewal left them.
    for (std::size_t i = 0; i < words; ++i) out_[i] = temper(state_[i]);
    return true;
}

int Rng::uniform(int a, int b) {
    double span = static_cast<double>(b) - static_cast<double>(a) + 1.0;
    // For uniform(1, 6) a draw of 0.5 gives 1 + floor(6 x 0.5) = 4. Draws must stay below 1 to
    // keep the result within b.
    return a + static_cast<int>(std::floor(span * draw()));
}

void Rng::seedfromclock() {
    static std::atomic<std::uint64_t> counter{0};
    auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The multiplier is odd, so different counts give different products modulo 2^64.
    engine_.seed(now ^ (0x9E3779B97F4A7C15ull * ++counter));
}

double ScriptedRng::draw() {
    if (draws_.empty()) return 0.0;
    if (next_ < draws_.size()) return draws_[next_++];
    // Counted past the script's end too: three draws from a script of two make used() 3. An empty
    // script counts none.
    ++next_;
    return draws_.back();
}

}  // namespace trevalon
