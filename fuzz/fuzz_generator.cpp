// The generator of a seeded game, trevalon.rng, as the season program and the game take it
// up at their start. A state that restores must save to a state that draws the same.
#include "data/commit.hpp"
#include "data/fileio.hpp"
#include "data/random.hpp"
#include "play/playday.hpp"
#include "fuzzcommon.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trevalon;
    fuzz::clear();
    const fs::path& f = fuzz::folder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::putfile(f / files::generator, text);
    Rng rng(7);
    if (fuzz::reads([&] { (void)startgenerator(f, std::nullopt, rng); })) {
        Rng copy(9);
        fuzz::check(copy.restorestate(rng.savestate()), "a saved state does not restore");
        for (int i = 0; i < 700; ++i) fuzz::check(copy.draw() == rng.draw(), "a restored generator draws otherwise");
    }
    FileCommit::keepgenerator(nullptr);
    return 0;
}
