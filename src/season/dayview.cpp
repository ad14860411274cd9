#include "season/dayview.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/statefiles.hpp"
#include "data/textio.hpp"
#include "season/racecodes.hpp"

#include <cstdint>
#include <vector>

namespace trevalon {

namespace {

// The leading number items of a file, as many as it holds up to `most`: reading stops at the
// end of the file or at the first item that is not a number. A missing file holds none.
std::vector<std::int64_t> leadingnumbers(const std::filesystem::path& file, std::size_t most) {
    std::vector<std::int64_t> out;
    std::string bytes;
    try {
        bytes = readwholefile(file);
    } catch (const FileError&) {
        return out;
    }
    ItemReader r(std::move(bytes), file.filename().string());
    out.reserve(most);
    try {
        while (out.size() < most) out.push_back(r.number());
    } catch (const FileError&) {
    }
    return out;
}

}  // namespace

std::string whatdaytext(int day) { return "Showing races for day #" + signednumber(day); }

void showraces(const std::filesystem::path& folder, int currentday, const World& world, DayView& view) {
    for (auto& list : view.rows) list.fill(std::string());
    for (auto& list : view.horses) list.fill(0);

    const auto codes = leadingnumbers(folder / racecardname(currentday), racesperday);
    for (std::size_t k = 0; k < codes.size(); ++k) {
        if (codes[k] < INT32_MIN || codes[k] > INT32_MAX) continue;
        if (const std::string* title = showtitle(static_cast<int>(codes[k]))) view.titles[k] = *title;
    }

    const auto posts = leadingnumbers(folder / entryname(currentday), racesperday * postsperrace);
    for (std::size_t n = 0; n < posts.size(); ++n) {
        std::int64_t h = posts[n];
        // 0 is an empty post; a number outside the horse array shows as one too.
        if (h < 1 || h > INT32_MAX || !validhorse(world, static_cast<int>(h))) continue;
        view.rows[n / postsperrace][n % postsperrace] = world.horses[static_cast<std::size_t>(h)].name;
        view.horses[n / postsperrace][n % postsperrace] = static_cast<int>(h);
    }

    view.whatday = whatdaytext(currentday);
}

void rearrange(const std::filesystem::path& folder, int currentday, const World& world, Rng& rng) {
    Entries entries = readentries(folder, currentday);
    for (auto& race : entries) {
        int taken = 0;
        int noted = -1;  // index of the post to move: the last post of the player's
        for (int p = 0; p < postsperrace; ++p) {
            int h = race[static_cast<std::size_t>(p)];
            if (h > 0) ++taken;
            if (validhorse(world, h) && world.horses[static_cast<std::size_t>(h)].owner == playerstable) noted = p;
        }
        if (taken == postsperrace && noted >= 0) {
            int k = rng.uniform(1, 10) - 1;
            std::swap(race[static_cast<std::size_t>(k)], race[static_cast<std::size_t>(noted)]);
        }
    }
    writeentries(folder, currentday, entries);
}

}  // namespace trevalon
