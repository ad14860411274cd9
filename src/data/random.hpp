#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace trevalon {

// The 64-bit Mersenne twister, draw for draw the sequence of std::mt19937_64 for the same seed.
// It is our own because the race draws at nearly every turn: the state is renewed in whole
// vector-wide passes and tempered ahead, where the library's renews it word by word.
class Twister64 {
public:
    static constexpr int words = 312;
    explicit Twister64(std::uint64_t s = 5489) { seed(s); }
    void seed(std::uint64_t s);
    // The whole state as text (the 312 words and the place of the next draw), and back; false
    // when the text holds no state.
    std::string save() const;
    bool restore(const std::string& text);
    std::uint64_t operator()() {
        if (next_ >= words) renew();
        return out_[static_cast<std::size_t>(next_++)];
    }

private:
    void renew();
    std::array<std::uint64_t, words> state_{};
    std::array<std::uint64_t, words> out_{};  // the tempered words of the current state
    int next_ = words;
};

// The game's one source of randomness. Callers hand it in; windows seed it from the
// clock where the game calls for it, tests seed it fixed or script its draws.
// The mapping to [0, 1) is our own so that one seed gives one game on every library.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : engine_(seed) {}
    virtual ~Rng() = default;

    // A draw in [0, 1).
    virtual double draw() { return owndraw(); }

    // What `draw` gives for a generator of this class itself, made without the virtual call;
    // a caller that draws often asks `plain` once and then draws this way.
    double owndraw() {
        // The top 53 bits give every double of [0, 1) on a 2^-53 grid; as a signed number they
        // convert the same, in one instruction.
        return static_cast<double>(static_cast<std::int64_t>(engine_() >> 11)) * 0x1.0p-53;
    }
    // Whether `draw` is this class's own (a scripted or watching generator is not).
    bool plain() const { return typeid(*this) == typeid(Rng); }

    // a + the integer part of (b - a + 1) x draw.
    int uniform(int a, int b);

    void seed(std::uint64_t s) { engine_.seed(s); }
    // The generator's state, so that a game can go on drawing where it stopped.
    std::string savestate() const { return engine_.save(); }
    bool restorestate(const std::string& text) { return engine_.restore(text); }
    // Seeds from a high-resolution clock plus a counter, so two seeds in one tick differ.
    void seedfromclock();

private:
    Twister64 engine_;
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
