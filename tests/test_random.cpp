// The generator's own twister must give the library's mt19937_64 draw for draw: every game
// seeded alike, saved or replayed, depends on that sequence.
#include "data/random.hpp"

#include <gtest/gtest.h>

#include <random>

using namespace trevalon;

TEST(Twister64, GivesTheLibrarySequenceForEverySeed) {
    for (std::uint64_t seed : {0ull, 1ull, 5489ull, 0x9E3779B97F4A7C15ull, ~0ull}) {
        std::mt19937_64 want(seed);
        Twister64 got(seed);
        // Several renewals of the state, and a reseed part-way through one.
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(got(), want()) << "seed " << seed << " draw " << i;
        want.seed(seed + 7);
        got.seed(seed + 7);
        for (int i = 0; i < 700; ++i) ASSERT_EQ(got(), want()) << "reseeded " << seed << " draw " << i;
    }
    // The standard's check value: the 10000th draw of the default seed.
    Twister64 d;
    for (int i = 1; i < 10000; ++i) d();
    EXPECT_EQ(d(), 9981545732273789042ull);
}

TEST(Rng, OwnDrawIsTheDrawOfAPlainGeneratorOnly) {
    Rng a(42), b(42);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.draw(), b.owndraw()) << i;
    EXPECT_TRUE(a.plain());

    ScriptedRng scripted({0.25});
    EXPECT_FALSE(scripted.plain());
    Rng& asrng = scripted;
    EXPECT_EQ(asrng.draw(), 0.25);

    struct Watching : Rng {
        using Rng::Rng;
        double draw() override { return Rng::draw(); }
    } watching(3);
    EXPECT_FALSE(watching.plain());
}
