// Plays a game folder forward without any window, through the same library calls the
// windows make.
//   trevalon-season [--new STABLENAME] [--seed N] (--days N | --seasons N) FOLDER
#include "bin/commandline.hpp"
#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/namelists.hpp"
#include "data/random.hpp"
#include "data/text.hpp"
#include "play/playday.hpp"
#include "season/newgame.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr const char* usageline = "usage: trevalon-season [--new STABLENAME] [--seed N] (--days N | --seasons N) FOLDER\n";

int usage() {
    std::cerr << usageline;
    return 2;
}

int help() {
    std::cout << usageline
              << "Plays the game in FOLDER (made when it is missing) forward without windows, through the\n"
                 "calls the windows make, the player bidding on nothing and entering nothing by hand.\n"
                 "\n"
                 "  --new STABLENAME  first make a new game in FOLDER, as \"Start New Game\" does\n"
                 "  --seed N          fix the random generator: one seed gives one folder, byte for byte\n"
                 "  --days N          play N days (a day 199 is the close of the year)\n"
                 "  --seasons N       play N whole seasons\n"
                 "  --help            show this and exit\n"
                 "  --version         show the game's version and exit\n";
    return 0;
}

std::uintmax_t folderbytes(const std::filesystem::path& folder) {
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::uintmax_t size = e.is_regular_file(ec) ? e.file_size(ec) : 0;
        if (!ec) total += size;
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> newname;
    std::optional<std::uint64_t> seed;
    std::optional<long> days, seasons;
    std::string folderarg;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            return help();
        } else if (a == "--version") {
            std::cout << "trevalon-season " << trevalon::programversion << "\n";
            return 0;
        } else if (a == "--new") {
            newname = value();
            if (!newname) return usage();
        } else if (a == "--seed" || a == "--days" || a == "--seasons") {
            auto v = value();
            if (!v) return usage();
            char* end = nullptr;
            long long n = std::strtoll(v->c_str(), &end, 10);
            if (*end != '\0' || n < 0) return usage();
            if (a == "--seed") seed = static_cast<std::uint64_t>(n);
            if (a == "--days") days = static_cast<long>(n);
            if (a == "--seasons") seasons = static_cast<long>(n);
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else if (folderarg.empty()) {
            folderarg = a;
        } else {
            return usage();
        }
    }
    if (folderarg.empty() || (days.has_value() == seasons.has_value())) return usage();
    std::filesystem::path folder = folderarg;
    if (std::optional<std::string> problem = trevalon::makegamefolder(folder)) {
        std::cerr << "trevalon-season: cannot play in \"" << folderarg << "\": " << *problem << "\n";
        return 2;
    }
    trevalon::Rng rng;
    auto started = std::chrono::steady_clock::now();
    std::uint64_t bytesbefore = trevalon::byteswritten();
    std::uint64_t syncsbefore = trevalon::disksynccount();
    long played = 0;
    try {
        // Whatever a crash or a full disk cut off is completed first.
        trevalon::recoverfolder(folder);
        // A seeded game goes on drawing where its last step left the generator (a new --seed
        // starts it afresh), and each of its races draws its seed from it. Without its
        // generator's file a game cannot be told from one never seeded: the player is told.
        if (!seed && !newname && trevalon::fileexists(folder / trevalon::files::state) &&
            !trevalon::fileexists(folder / trevalon::files::generator))
            std::printf("trevalon-season: %s is missing: the game goes on unseeded (--seed N seeds it again)\n",
                        trevalon::files::generator);
        const trevalon::RaceSeeder seeder = trevalon::startgenerator(folder, seed, rng);
        trevalon::ensurenamelists(folder);
        if (newname) {
            auto checked = trevalon::checkplayername(*newname);
            if (!checked.name || checked.name->empty()) {
                std::cerr << "trevalon-season: " << (checked.refusal.empty() ? "an empty stable name" : checked.refusal) << "\n";
                return 2;
            }
            std::string problem = trevalon::checknamelists(folder);
            if (!problem.empty()) {
                std::cerr << "trevalon-season: " << problem << "\n";
                return 1;
            }
            trevalon::createnewgame(folder, *checked.name, rng, {});
        }
        // A day 199 is the close of the year: it counts as a day, and a season ends with it.
        long closed = 0;
        while (days ? played < *days : closed < *seasons) {
            trevalon::NextDay day = trevalon::playnextday(folder, rng, seeder);
            if (day.yearclosed) {
                ++closed;
                std::printf("day %d of %d: the year is closed\n", day.day, day.year);
            } else if (day.raced) {
                std::printf("day %d of %d played\n", day.day, day.year);
            } else {
                std::string why = day.messages.empty() ? "the hub opens no racing today" : day.messages.back();
                std::printf("day %d of %d: %s\n", day.day, day.year, why.c_str());
                break;
            }
            ++played;
        }
        // At rest the folder holds the game's own files alone: nothing for the next start to replay.
        trevalon::checkpointfolder(folder);
    } catch (const std::exception& e) {
        // A FileError, or whatever else stops the game (the system refusing a folder, memory):
        // a failure of the game, said in one line, never an abort.
        std::cerr << "trevalon-season: " << e.what() << "\n";
        return 1;
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("played %ld days in %.3f s; wrote %ju bytes with %ju sync calls (%.1f ms, at most %.1f ms in one step); the "
                "folder holds %ju bytes\n",
                played, secs, static_cast<std::uintmax_t>(trevalon::byteswritten() - bytesbefore),
                static_cast<std::uintmax_t>(trevalon::disksynccount() - syncsbefore),
                static_cast<double>(trevalon::syncmicroseconds()) / 1000.0,
                static_cast<double>(trevalon::longeststepsyncmicroseconds()) / 1000.0, folderbytes(folder));
    return 0;
}
