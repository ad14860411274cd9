// The newspaper paper.out, as the hub, the newspaper window and the stable window read it,
// and its appends.
#include "data/statefiles.hpp"
#include "data/textio.hpp"
#include "records/newspaper.hpp"
#include "fuzzcommon.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trevalon;
    fuzz::clear();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path& f = fuzz::folder();
    fuzz::putfile(f / files::paper, bytes);
    std::vector<std::string> lines = readpaperlines(f);
    fuzz::check(loadnewspaper(f) == lines, "the newspaper window reads other lines");
    // Written back line by line, the paper reads the same lines.
    ItemWriter w;
    for (const std::string& l : lines) w.textline(l);
    fuzz::putfile(f / files::paper, w.bytes());
    fuzz::check(readpaperlines(f) == lines, "the paper written back reads other lines");
    // A news item goes on at the end, two lines more.
    appendnews(f, "Fuzzed news");
    fuzz::check(readpaperlines(f).size() == lines.size() + 2, "a news item is not two lines more");
    return 0;
}
