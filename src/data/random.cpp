#include "data/random.hpp"

#include <atomic>
#include <chrono>
#include <cmath>

namespace trevalon {

double Rng::draw() {
    // The top 53 bits give every double of [0, 1) on a 2^-53 grid.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int Rng::uniform(int a, int b) {
    double span = static_cast<double>(b) - static_cast<double>(a) + 1.0;
    return a + static_cast<int>(std::floor(span * draw()));
}

void Rng::seedfromclock() {
    static std::atomic<std::uint64_t> counter{0};
    auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    engine_.seed(now ^ (0x9E3779B97F4A7C15ull * ++counter));
}

double ScriptedRng::draw() {
    if (draws_.empty()) return 0.0;
    if (next_ < draws_.size()) return draws_[next_++];
    ++next_;
    return draws_.back();
}

}  // namespace trevalon
