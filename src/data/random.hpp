#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace trevalon {

// The game's one source of randomness. Callers hand it in; windows seed it from the
// clock where the game calls for it, tests seed it fixed or script its draws.
// The mapping to [0, 1) is our own so that one seed gives one game on every library.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : engine_(seed) {}
    virtual ~Rng() = default;

    // A draw in [0, 1).
    virtual double draw();

    // a + the integer part of (b - a + 1) x draw.
    int uniform(int a, int b);

    void seed(std::uint64_t s) { engine_.seed(s); }
    // Seeds from a high-resolution clock plus a counter, so two seeds in one tick differ.
    void seedfromclock();

private:
    std::mt19937_64 engine_;
};

// A generator whose draws are given in advance; after the script it repeats its last draw
// (or 0 when empty). Tests use it to make the draws of an algorithm explicit.
class ScriptedRng : public Rng {
public:
    explicit ScriptedRng(std::vector<double> draws) : draws_(std::move(draws)) {}
    double draw() override;
    std::size_t used() const { return next_; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

}  // namespace trevalon
