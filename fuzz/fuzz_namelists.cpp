// The six name lists, as the new game checks and reads them.
#include "data/namelists.hpp"
#include "data/statefiles.hpp"
#include "fuzzcommon.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trevalon;
    fuzz::Input in(data, size);
    fuzz::clear();
    const fs::path& f = fuzz::folder();
    const auto& lists = namelistinfo();
    const auto& list = lists[in.pick % lists.size()];
    // The other five as they ship, the one fuzzed.
    for (const auto& l : lists)
        if (&l != &list) fuzz::putfile(f / l.file, shippednamelist(l.file));
    fuzz::putfile(f / list.file, in.bytes);
    const std::string problem = checknamelists(f);
    std::vector<std::string> names;
    const bool read = fuzz::reads([&] { names = readnamelist(f / list.file, list.needed); });
    if (problem.empty()) fuzz::check(read && names.size() == static_cast<std::size_t>(list.needed), "a list passed but did not read");
    if (!read) fuzz::check(!problem.empty(), "a list that cannot be read passed the check");
    return 0;
}
