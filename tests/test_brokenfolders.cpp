// Broken game folders, as a player who copies, edits or half-deletes one makes them: each main
// file empty, cut in the middle of a record, with bytes appended, missing, a folder in its
// place, or unwritable, under every window's load and every day job. A load that may read on
// reads on; everything else either does its work or throws FileError naming the file; and
// whatever happens, no file is left half-written and no sound file is replaced by a worse one.
#include "data/commit.hpp"
#include "data/dialogs.hpp"
#include "raceday/postrace.hpp"
#include "raceday/raceway.hpp"
#include "season/yearend.hpp"
#include "records/careerleaders.hpp"
#include "records/horsecard.hpp"
#include "records/horselists.hpp"
#include "records/newspaper.hpp"
#include "records/recordbook.hpp"
#include "records/retiredcard.hpp"
#include "records/seriesstandings.hpp"
#include "records/stablehistory.hpp"
#include "records/stablesview.hpp"
#include "season/hub.hpp"
#include "stable/auction.hpp"
#include "stable/breeding.hpp"
#include "stable/doctor.hpp"
#include "stable/hands.hpp"
#include "stable/horsesettings.hpp"
#include "stable/profitsheet.hpp"
#include "stable/sellhorse.hpp"
#include "stable/shops.hpp"
#include "stable/staff.hpp"
#include "stable/testtrack.hpp"
#include "stable/yourstable.hpp"
#include "seasonplay.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace trevalon;
namespace fs = std::filesystem;

class BrokenWorld;
std::vector<std::string> mainfiles(const BrokenWorld& w);

// A season played for twelve days, made once per test program and kept in memory; each case
// damages one file of it, runs one job, checks the folder and puts the world back. The main
// files are compared whole; the many per-horse and per-day files by size, inode and time.
class BrokenWorld {
public:
    BrokenWorld() {
        Rng rng(3);
        seasonplay::newgame(folder(), rng);
        const RaceSeeder seeder = startgenerator(folder(), 3, rng);
        for (int i = 0; i < 12; ++i) playnextday(folder(), rng, seeder);
        FileCommit::keepgenerator(nullptr);
        recoverfolder(folder());
        state_ = readstatefile(folder());
        // A horse that has raced: its history is one of the main files, and the cards show it.
        auto horses = loadrecords<HorseRecord>(folder() / files::horses, state_.numhorses);
        for (std::size_t i = 1; i < horses.size(); ++i)
            if (!isfreeslot(horses[i]) && horses[i].races > 0 && fileexists(folder() / historyfilename(horses[i].name))) {
                horsename_ = horses[i].name;
                horserecord_ = static_cast<int>(i);
                break;
            }
        passhorse(folder(), horsename_);
        for (const auto& e : fs::directory_iterator(folder())) {
            Kept k;
            k.bytes = readondisk(e.path());
            k.stamp = stampof(e.path());
            kept_[e.path().filename().string()] = std::move(k);
        }
    }
    const fs::path& folder() const { return scratch_.path(); }
    const SeasonState& state() const { return state_; }
    const std::string& horsename() const { return horsename_; }
    int horserecord() const { return horserecord_; }

    // Every entry of the folder: a main file's bytes, any other file's stamp, a folder's mark.
    std::map<std::string, std::string> take() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(folder())) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file())
                out[name] = "<a folder>";
            else
                out[name] = watched(name) ? readondisk(e.path()) : stampof(e.path());
        }
        return out;
    }
    // What take() gives for the world as it was made.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        for (const auto& [name, k] : kept_) out[name] = watched(name) ? k.bytes : k.stamp;
        return out;
    }

    // Puts back what `now` (a take() of the folder as it is) shows changed, and the damaged
    // file whatever it shows (its mode may be all that changed).
    void restore(const std::map<std::string, std::string>& now, const std::string& damaged) {
        std::error_code ec;
        const auto was = snapshot();
        for (const auto& [name, entry] : now) {
            auto it = was.find(name);
            if (it != was.end() && it->second == entry) continue;
            const fs::path file = folder() / name;
            if (it == was.end() || entry == "<a folder>") {
                fs::permissions(file, fs::perms::owner_all, ec);
                fs::remove_all(file, ec);
            }
            if (it != was.end()) put(name, kept_.at(name));
        }
        for (auto& [name, k] : kept_)
            if (!now.count(name) || name == damaged) put(name, k);
    }

    // After another process put the world back: the stamps of the files that hold their bytes.
    void retake() {
        for (auto& [name, k] : kept_)
            if (readondisk(folder() / name) == k.bytes) k.stamp = stampof(folder() / name);
    }

    // take() of the world with one entry as it stands now.
    std::map<std::string, std::string> with(const std::string& name) const {
        auto out = snapshot();
        const fs::path file = folder() / name;
        std::error_code ec;
        if (!fs::exists(file, ec))
            out.erase(name);
        else if (!fs::is_regular_file(file, ec))
            out[name] = "<a folder>";
        else
            out[name] = watched(name) ? readondisk(file) : stampof(file);
        return out;
    }

    static std::string readondisk(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    struct Kept {
        std::string bytes;
        std::string stamp;
    };
    static std::string stampof(const fs::path& file) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0) return "";
        return std::to_string(st.st_size) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_mtim.tv_sec) +
               "." + std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_mode);
    }
    bool watched(const std::string& name) const;
    void put(const std::string& name, Kept& k) {
        const fs::path file = folder() / name;
        std::error_code ec;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ec);
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(k.bytes.data(), static_cast<std::streamsize>(k.bytes.size()));
        k.stamp = stampof(file);
    }

    seasonplay::SeasonFolder scratch_;
    SeasonState state_;
    std::map<std::string, Kept> kept_;
    std::string horsename_;
    int horserecord_ = 0;
};

BrokenWorld& world() {
    static BrokenWorld w;
    return w;
}

enum class Damage { empty, cut, appended, missing, folder, unwritable };
const char* damagename(Damage d) {
    switch (d) {
    case Damage::empty: return "empty";
    case Damage::cut: return "cut mid-record";
    case Damage::appended: return "bytes appended";
    case Damage::missing: return "missing";
    case Damage::folder: return "a folder in its place";
    case Damage::unwritable: return "unwritable";
    }
    return "";
}

bool runningasroot() { return ::geteuid() == 0; }

// The main files of the folder: the record files, the state and count files, the day's card
// and entries, the texts, and one horse's history.
std::vector<std::string> mainfiles(const BrokenWorld& w) {
    return {files::horses,      files::stables,    files::trainers,  files::drivers,
            files::retired,     files::retiredcount, files::state,   files::pass,
            files::history,     files::paper,      files::recordbook, files::honours,
            files::transfer,    files::autoadvance, racecardname(w.state().theday), entryname(w.state().theday),
            historyfilename(w.horsename())};
}

bool BrokenWorld::watched(const std::string& name) const {
    static const std::set<std::string> others = {files::journal, files::generator, racedayprogressfile, files::money,
                                                 files::auctionover};
    if (others.count(name)) return true;
    for (const std::string& m : mainfiles(*this))
        if (m == name) return true;
    return false;
}

// The record length where the file is a record file, else 0 (the cut falls mid-line then).
std::size_t recordlength(const std::string& name) {
    if (name == files::horses || name == files::retired) return HorseRecord::length;
    if (name == files::stables) return StableRecord::length;
    if (name == files::trainers) return TrainerRecord::length;
    if (name == files::drivers) return DriverRecord::length;
    if (name == files::pass) return PassRecord::length;
    if (name == files::history) return YearRecord::length;
    return 0;
}

void damage(const fs::path& file, Damage d) {
    const std::string bytes = BrokenWorld::readondisk(file);
    auto put = [&](const std::string& b) { std::ofstream(file, std::ios::binary | std::ios::trunc).write(b.data(), static_cast<std::streamsize>(b.size())); };
    switch (d) {
    case Damage::empty: put(""); break;
    case Damage::cut: {
        const std::size_t len = recordlength(file.filename().string());
        // Halfway through, and for a record file halfway through the record there.
        std::size_t at = bytes.size() / 2;
        if (len > 0) at = at / len * len + len / 2;
        put(bytes.substr(0, std::min(at, bytes.size() > 0 ? bytes.size() - 1 : 0)));
        break;
    }
    case Damage::appended: put(bytes + std::string("\x01\xff garbage,\r\n-7", 15)); break;
    case Damage::missing: fs::remove(file); break;
    case Damage::folder:
        fs::remove(file);
        fs::create_directory(file);
        break;
    case Damage::unwritable: fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); break;
    }
}

// What each record file must be to count as sound: whole records, at least the count.
bool soundfile(const fs::path& folder, const std::string& name, std::string& why) {
    try {
        const SeasonState s = readstatefile(folder);
        if (name == files::horses) loadrecords<HorseRecord>(folder / name, s.numhorses);
        if (name == files::stables) loadrecords<StableRecord>(folder / name, s.numstables);
        if (name == files::trainers) loadrecords<TrainerRecord>(folder / name, s.numtrainers);
        if (name == files::drivers) loadrecords<DriverRecord>(folder / name, s.numdrivers);
        if (name == files::retired) loadrecords<HorseRecord>(folder / name, readretiredcount(folder));
        if (name == files::retiredcount) readretiredcount(folder);
        if (name == files::paper) readpaperlines(folder);
        if (name == files::recordbook) readrecordbook(folder);
        if (name == files::transfer) readtransfer(folder);
        if (name == files::autoadvance) readswitch(folder / name);
        for (int day = 1; day <= calendardays; ++day) {
            if (name == racecardname(day)) readracecard(folder, day);
            if (name == entryname(day)) readentries(folder, day, s.numhorses);
        }
        if (name.rfind("hse", 0) == 0) readhistoryfile(folder / name);
        const std::size_t len = recordlength(name);
        if (len > 0 && fs::file_size(folder / name) % len != 0) {
            why = "not a whole number of records";
            return false;
        }
        return true;
    } catch (const FileError& e) {
        why = e.what();
        return false;
    }
}

struct Job {
    const char* name;
    // Loads that the game lets read on past a bad file never throw.
    bool readson;
    std::function<void(const fs::path&)> run;
};

// One job over every main file and every damage given. Returns the faults found, one a line.
std::vector<std::string> breakfolders(const Job& job, const std::vector<Damage>& damages) {
    BrokenWorld& w = world();
    const fs::path& f = w.folder();
    std::vector<std::string> faults;
    for (const std::string& name : mainfiles(w)) {
        for (Damage d : damages) {
            // A file the world does not hold has no mode to take away.
            if (d == Damage::unwritable && !fs::is_regular_file(f / name)) continue;
            const std::string where = name + " " + damagename(d) + ": ";
            damage(f / name, d);
            const auto before = w.with(name);
            bool threw = false;
            try {
                job.run(f);
            } catch (const FileError& e) {
                threw = true;
                // A job that must write a file it cannot stops there, however it reads.
                if (job.readson && d != Damage::unwritable)
                    faults.push_back(where + "the load did not read on: " + e.what());
                if (e.file().find(name) == std::string::npos && d != Damage::unwritable)
                    faults.push_back(where + "the error names another file: " + e.what());
            } catch (const std::exception& e) {
                faults.push_back(where + "not a FileError: " + e.what());
            }
            const auto after = w.take();
            if (threw) {
                // A step that failed changed nothing.
                if (after != before) {
                    for (const auto& [file, bytes] : after) {
                        auto it = before.find(file);
                        if (it == before.end() || it->second != bytes) faults.push_back(where + "a failed job changed " + file);
                    }
                    for (const auto& [file, bytes] : before)
                        if (!after.count(file)) faults.push_back(where + "a failed job removed " + file);
                }
            } else {
                // A job that went through left every file it wrote sound, the broken one too
                // when it wrote that.
                for (const auto& [file, bytes] : after) {
                    auto it = before.find(file);
                    if (it != before.end() && it->second == bytes) continue;
                    std::string why;
                    if (!soundfile(f, file, why)) faults.push_back(where + file + " was written unsound: " + why);
                }
                for (const auto& [file, bytes] : before)
                    if (!after.count(file) && file != files::journal && w.snapshot().count(file))
                        faults.push_back(where + "the job removed " + file);
            }
            w.restore(after, name);
        }
    }
    return faults;
}

std::vector<Job> jobs() {
    auto hub = [](const fs::path& f, bool goraces) {
        Hub h;
        h.folder = f;
        RecordingDialogs d;
        Rng rng(5);
        hubstartup(h, d, rng);
        hubshowraces(h);
        if (goraces && hubmenuenabled(h, HubMenu::goRaces)) hubgoraces(h, rng, [](const std::string&) {});
    };
    const RaceSeeder fixed = [](Rng& r) { r.seed(17); };
    return {
        {"the hub's start-up", true, [=](const fs::path& f) { hub(f, false); }},
        {"Go To Races/Advance", false, [=](const fs::path& f) { hub(f, true); }},
        {"the raceway's load and first race", false,
         [=](const fs::path& f) {
             Rng rng(5);
             Raceway rw = loadraceway(f, rng, fixed);
             nextrace(rw, rng);
         }},
        {"the rest of the day unwatched", false,
         [=](const fs::path& f) {
             Rng rng(5);
             Raceway rw = loadraceway(f, rng, fixed);
             closeraceway(rw, rng);
         }},
        {"the next day as the season program plays it", false,
         [=](const fs::path& f) {
             Rng rng(5);
             playnextday(f, rng, fixed);
         }},
        {"the stable window", true,
         [](const fs::path& f) {
             YourStable ys;
             ys.folder = f;
             loadyourstable(ys);
             if (!ys.List2.empty()) pickhorse(ys, 0);
         }},
        {"the stable window's exit", false,
         [](const fs::path& f) {
             YourStable ys;
             ys.folder = f;
             loadyourstable(ys);
             saveyourstable(ys);
         }},
        {"the horse card", true, [](const fs::path& f) { loadhorsecard(f, world().horserecord()); }},
        {"the owner's card", true, [](const fs::path& f) { loadownerscard(f, world().horserecord()); }},
        {"the retired card", false, [](const fs::path& f) { loadretiredcard(f, 1); }},
        {"the sell window", true,
         [](const fs::path& f) {
             SellHorse s;
             Rng rng(5);
             loadsellhorse(s, f, rng);
         }},
        {"the profit sheet", true, [](const fs::path& f) { loadprofitsheet(f); }},
        {"the auction's start", false,
         [](const fs::path& f) {
             Auction a = loadauction(f);
             Rng rng(5);
             RecordingDialogs d;
             startauction(a, rng, d);
         }},
        {"the horse list", false, [](const fs::path& f) { loadactivelist(f); }},
        {"the retired list", false, [](const fs::path& f) { loadretiredlist(f); }},
        {"the newspaper", false, [](const fs::path& f) { loadnewspaper(f); }},
        {"the record book", false, [](const fs::path& f) { loadrecordbook(f); }},
        {"the series standings", false, [](const fs::path& f) { loadseriesstandings(f); }},
        {"the stable history", false, [](const fs::path& f) { loadstablehistory(f); }},
        {"the stables view", false, [](const fs::path& f) { loadstablesview(f); }},
        {"the career leaders", false, [](const fs::path& f) { loadcareerleaders(f); }},
        {"the stable hands", false, [](const fs::path& f) { loadhands(f); }},
        {"the shops", false, [](const fs::path& f) { loadshop(f); }},
        {"the doctor", false,
         [](const fs::path& f) {
             Doctor d;
             loaddoctor(d, f);
         }},
        {"the breeding barn", false,
         [](const fs::path& f) {
             Breeding b;
             loadbreeding(b, f);
         }},
        {"the test track", false,
         [](const fs::path& f) {
             TestTrack t;
             loadtesttrack(t, f, world().horserecord());
         }},
        {"the trainers' list", false, [](const fs::path& f) { TrainerList::load(f); }},
        {"the drivers' list", false, [](const fs::path& f) { DriverList::load(f); }},
    };
}

class BrokenFolders : public ::testing::TestWithParam<int> {};

TEST_P(BrokenFolders, EveryDamagedFileEndsInAReadOnOrAFileErrorNamingIt) {
    const Job job = jobs().at(static_cast<std::size_t>(GetParam()));
    SCOPED_TRACE(job.name);
    const std::vector<std::string> faults =
        breakfolders(job, {Damage::empty, Damage::cut, Damage::appended, Damage::missing, Damage::folder});
    EXPECT_TRUE(faults.empty()) << job.name << ":\n" << seasonplay::joined(faults);
    // The world itself is as it was made: the cases left nothing behind.
    EXPECT_EQ(world().take(), world().snapshot());
}

std::string jobname(const ::testing::TestParamInfo<int>& info) {
    std::string out;
    for (char c : std::string(jobs().at(static_cast<std::size_t>(info.param)).name))
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
}

INSTANTIATE_TEST_SUITE_P(Jobs, BrokenFolders, ::testing::Range(0, static_cast<int>(jobs().size())), jobname);

// Every job over every main file made read-only. Root writes through any file mode, so there
// the jobs run in a child process that has given up root for the unprivileged user, on the
// world handed over to that user; the faults come back through a pipe, one a line.
class UnwritableFolders : public ::testing::TestWithParam<int> {};

TEST_P(UnwritableFolders, EveryJobOverAReadOnlyFileEndsInItsWorkOrAFileErrorAndChangesNothingElse) {
    const Job job = jobs().at(static_cast<std::size_t>(GetParam()));
    SCOPED_TRACE(job.name);
    BrokenWorld& w = world();
    auto runall = [&job] { return breakfolders(job, {Damage::unwritable}); };
    std::vector<std::string> faults;
    if (!runningasroot()) {
        faults = runall();
    } else {
        constexpr uid_t nobody = 65534;
        auto handover = [&](uid_t to) {
            ASSERT_EQ(::chown(w.folder().c_str(), to, to), 0);
            for (const auto& e : fs::directory_iterator(w.folder())) ASSERT_EQ(::lchown(e.path().c_str(), to, to), 0);
        };
        handover(nobody);
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(out[0]);
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
            // Whatever happens here, the child never returns into the test program, whose
            // exit would remove the world's folder.
            std::string text;
            try {
                for (const std::string& f : runall()) text += f + "\n";
            } catch (const std::exception& e) {
                text += std::string("the unprivileged run stopped: ") + e.what() + "\n";
            }
            for (std::size_t at = 0; at < text.size();) {
                const ssize_t n = ::write(out[1], text.data() + at, text.size() - at);
                if (n <= 0) ::_exit(4);
                at += static_cast<std::size_t>(n);
            }
            ::_exit(0);
        }
        ::close(out[1]);
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
        ::close(out[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        handover(0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged run ended with " << status;
        for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
            faults.push_back(text.substr(at, nl - at));
        // The child put back what its jobs changed; the stamps it took of that are its own.
        w.retake();
    }
    EXPECT_TRUE(faults.empty()) << seasonplay::joined(faults);
    EXPECT_EQ(w.take(), w.snapshot());
}

INSTANTIATE_TEST_SUITE_P(Jobs, UnwritableFolders, ::testing::Range(0, static_cast<int>(jobs().size())), jobname);

}  // namespace

namespace {

// A folder (or anything but a file) under a game file's name is a file that cannot be read,
// never a missing one: read as missing, it would stand for no retired horses, no news, no
// generator, no day's card, and the step would write on as if the game were new there.
TEST(NotAFile, AFolderInAGameFilesPlaceIsAFileErrorNamingItNeverAMissingFile) {
    struct Case {
        std::string file;
        const char* job;
        std::function<void(const fs::path&)> run;
    };
    const RaceSeeder fixed = [](Rng& r) { r.seed(17); };
    auto nextday = [=](const fs::path& f) {
        Rng rng(5);
        playnextday(f, rng, fixed);
    };
    // The close on the world as if its season had run to its last day.
    auto yearclose = [](const fs::path& f) {
        SeasonState s = readstatefile(f);
        s.theday = yearendday;
        writestatefile(f, s);
        Rng rng(5);
        runyearend(f, rng);
    };
    const int today = world().state().theday;
    const std::vector<Case> cases = {
        {files::money, "a new game over the old one",
         [](const fs::path& f) {
             Rng rng(5);
             createnewgame(f, "Fresh Farms", rng, {});
         }},
        {files::history, "the year close", yearclose},
        {files::honours, "the year close", yearclose},
        {files::retired, "the next day", nextday},
        {files::retiredcount, "the next day", nextday},
        {files::paper, "the next day", nextday},
        {racecardname(today), "the next day", nextday},
        {entryname(today), "the next day", nextday},
        {racedayprogressfile, "the next day", nextday},
        {files::transfer, "the race chart's load", [](const fs::path& f) { postracecontent(f); }},
        {files::generator, "the generator's start",
         [](const fs::path& f) {
             Rng rng;
             startgenerator(f, std::nullopt, rng);
             FileCommit::keepgenerator(nullptr);
         }},
        {files::retired, "the retired list", [](const fs::path& f) { loadretiredlist(f); }},
        {files::retiredcount, "the retired list", [](const fs::path& f) { loadretiredlist(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " under " + c.job);
        seasonplay::SeasonFolder f;
        for (const auto& e : fs::directory_iterator(world().folder())) fs::copy_file(e.path(), f.path() / e.path().filename());
        std::error_code ec;
        fs::remove(f.path() / c.file, ec);
        fs::create_directory(f.path() / c.file);
        try {
            c.run(f.path());
            ADD_FAILURE() << "went through as if the file were missing";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), c.file) << e.what();
        }
        EXPECT_TRUE(fs::is_directory(f.path() / c.file));
    }
}

}  // namespace
