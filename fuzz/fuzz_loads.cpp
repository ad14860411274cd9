// The loads of the game's windows (the stable window and its dialogs, the horse cards, the
// auction, the shops, the dealings, the lists and the views) on a played world with one
// hostile file in it. Every load either shows what it could read or throws FileError.
//   input: [file] [load] [bytes of the file...]
#include "data/dialogs.hpp"
#include "records/careerleaders.hpp"
#include "records/horsecard.hpp"
#include "records/horselists.hpp"
#include "records/newspaper.hpp"
#include "records/recordbook.hpp"
#include "records/retiredcard.hpp"
#include "records/seriesstandings.hpp"
#include "records/stablehistory.hpp"
#include "records/stablesview.hpp"
#include "season/world.hpp"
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
#include "worldfuzz.hpp"

namespace {

using namespace trevalon;

void load(int which, int handed) {
    const fs::path& f = fuzz::folder();
    Rng rng(11);
    RecordingDialogs dialogs;
    switch (which) {
    case 0: (void)loadworld(f); break;
    case 1: {
        YourStable ys;
        ys.folder = f;
        loadyourstable(ys);
        showraces(ys, 1 + handed % 198);
        // A click reads horse.dat afresh, and may find it broken.
        if (!ys.List2.empty()) fuzz::reads([&] { pickhorse(ys, handed % static_cast<int>(ys.List2.size())); });
        break;
    }
    case 2: (void)loadhorsecard(f, handed); break;
    case 3: (void)loadretiredcard(f, handed); break;
    case 4: (void)loadownerscard(f, handed); break;
    case 5: {
        Auction a = loadauction(f);
        (void)auctiontitle(a);
        startauction(a, rng, dialogs);
        break;
    }
    case 6: {
        HorseList l = loadactivelist(f);
        for (int code = 1; code <= horselistorders(l.kind); ++code) horselistorder(l, code);
        horselistnext(l);
        (void)horselistclick(l, handed % 45);
        break;
    }
    case 7: {
        HorseList l = loadretiredlist(f);
        for (int code = 1; code <= horselistorders(l.kind); ++code) horselistorder(l, code);
        (void)horselistclick(l, handed % 45);
        (void)retiredlistopens(f, dialogs);
        break;
    }
    case 8: (void)loadnewspaper(f); break;
    case 9: (void)loadrecordbook(f); break;
    case 10: (void)loadseriesstandings(f); break;
    case 11: (void)loadstablehistory(f); break;
    case 12: (void)loadstablesview(f); break;
    case 13: (void)loadcareerleaders(f); break;
    case 14: (void)loadprofitsheet(f); break;
    case 15: (void)loadhands(f); break;
    case 16: (void)loadshop(f); break;
    case 17: {
        Doctor d;
        loaddoctor(d, f);
        break;
    }
    case 18: {
        Breeding b;
        loadbreeding(b, f);
        break;
    }
    case 19: {
        TestTrack t;
        loadtesttrack(t, f, handed);
        break;
    }
    case 20: {
        SellHorse s;
        loadsellhorse(s, f, rng);
        break;
    }
    case 21: {
        TrainerList t = TrainerList::load(f);
        for (int c = 0; c < 3; ++c) t.nextpage();
        (void)t.page();
        break;
    }
    default: {
        DriverList d = DriverList::load(f);
        d.nextpage();
        (void)d.page();
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzz::World& w = fuzz::world();
    w.replace(data[0], std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    const int which = data[1] % 23;
    const int handed = data[1] / 23 * 7;
    // The stable window, the horse card, the owner's card, the profit sheet and the sell window
    // read on past every file they cannot read.
    const bool readson = which == 1 || which == 2 || which == 4 || which == 14 || which == 20;
    if (!fuzz::reads([&] { load(which, handed); }) && readson) fuzz::fault("a load that reads on threw");
    w.restore();
    return 0;
}
