// The journal trevalon.jnl, as every start of the game and of the season program recovers it.
// Half the inputs are the journal's bytes as they come; the other half are step bodies that
// the target frames as the game does (header, magic, epoch, sequence, length, checksum), so
// the fuzzer reaches the entries themselves and not only the checksums. Recovery, which reads
// the journal a record at a time, must refuse (FileError) or leave a folder without its
// journal that a second recovery leaves as it is, with nothing written outside the folder; a
// step committed on top must then publish, and a checkpoint take its journal away again.
#include "data/commit.hpp"
#include "data/fileio.hpp"
#include "data/fileiohooks.hpp"
#include "fuzzcommon.hpp"

#include <map>

namespace {

using namespace trevalon;

std::string framed(std::uint8_t pick, std::string_view in) {
    const std::uint64_t epoch = (pick >> 1) & 3;
    std::string log = detail::journalheader(epoch);
    std::uint64_t seq = 1;
    std::size_t at = 0;
    while (at + 2 <= in.size()) {
        std::size_t len = static_cast<unsigned char>(in[at]) | (static_cast<std::size_t>(static_cast<unsigned char>(in[at + 1])) << 8);
        at += 2;
        len = std::min(len, in.size() - at);
        log += detail::journalrecord(epoch, (pick & 0x80) && seq == 2 ? 7 : seq, in.substr(at, len));
        at += len;
        ++seq;
    }
    return log;
}

std::map<std::string, std::string> snapshot(const fs::path& f) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(f))
        out[e.path().filename().string()] = e.is_regular_file() ? fuzz::getfile(e.path()) : std::string("<folder>");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    fuzz::clear();
    // The fuzzer's folder sits in a parent of its own, so a write outside it would show.
    const fs::path f = fuzz::folder() / "game";
    fs::create_directories(f);
    fuzz::putfile(f / "horse.dat", std::string(364, 'h'));
    fuzz::putfile(f / "paper.out", "Trevalon Raceway News!\r\n");
    fuzz::putfile(f / files::journal, (in.pick & 1) ? framed(in.pick, in.bytes) : std::string(in.bytes));
    const auto parent = f.parent_path();
    const auto siblings = 1;
    if (!fuzz::reads([&] { recoverfolder(f); })) return 0;
    fuzz::check(std::distance(fs::directory_iterator(parent), fs::directory_iterator()) == siblings,
                "the recovery wrote beside the game folder");
    fuzz::check(!fs::exists(f / files::journal), "a recovered folder kept its journal");
    const auto once = snapshot(f);
    fuzz::check(fuzz::reads([&] { recoverfolder(f); }), "a recovered folder does not recover again");
    fuzz::check(snapshot(f) == once, "a second recovery changed the folder");
    // Laying out the journal's room costs a megabyte, so only some inputs go on to a step.
    if (!(in.pick & 0x40)) return 0;
    fuzz::check(fuzz::reads([&] {
                    FileCommit step(f);
                    appendtofile(f / "paper.out", "\r\nFuzzed news\r\n");
                    writefileatomic(f / "treva.ddd", " 0 \r\n");
                    step.commit();
                    checkpointfolder(f);
                }),
                "a step on a recovered folder did not publish");
    fuzz::check(!fs::exists(f / files::journal), "a checkpoint kept the journal");
    return 0;
}
