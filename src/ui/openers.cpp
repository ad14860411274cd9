#include "ui/openers.hpp"

#include "ui/Horsehistory.hpp"
#include "ui/frmHorseChanges.hpp"
#include "ui/frmRetiredHorseChanges.hpp"
#include "ui/frmYourStable.hpp"
#include "ui/frmviewretired.hpp"

namespace trevalon::ui {

void openyourstable(GameContext& ctx, QWidget* current) { openwindow<frmYourStable>(ctx, current); }

// ---- The horse cards ----

namespace {

// The hand-over every card opens with: the name into pass.dat. False when that failed and
// the game is ending.
bool passtocard(GameContext& ctx, const std::string& name20) {
    if (ctx.ended) return false;
    guarded(ctx, [&] { passhorse(ctx.folder, name20); });
    return !ctx.ended;
}

// A card over `over`: the one already open is filled afresh with the horse handed over and
// brought up over its new opener; otherwise a new one opens. Either way it stands until its
// close box, however the window that opened it goes.
template <class Card>
void showcard(GameContext& ctx, QWidget* over, const std::string& name20, int record) {
    if (!passtocard(ctx, name20)) return;
    Card* card = Card::current(ctx);
    if (!card) {
        card = new Card(ctx);
        card->setAttribute(Qt::WA_DeleteOnClose);
    }
    card->handover(record);
    if (ctx.ended) return;
    showover(ctx, card, over);
}

// An owner's card in place of the stable window, which closes once the card is up.
template <class Card>
void replacewithcard(GameContext& ctx, QWidget* current, const std::string& name20, int record) {
    if (!passtocard(ctx, name20)) return;
    auto* card = new Card(ctx);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->handover(record);
    if (ctx.ended) {
        card->close();
        return;
    }
    showwindow(ctx, card);
    if (current) current->close();
}

}  // namespace

void openhorsecard(GameContext& ctx, QWidget* over, const std::string& name20, int horserecord) {
    showcard<Horsehistory>(ctx, over, name20, horserecord);
}

void openretiredview(GameContext& ctx, QWidget* over, const std::string& name20, int retiredrecord) {
    showcard<frmviewretired>(ctx, over, name20, retiredrecord);
}

void openhorsechanges(GameContext& ctx, QWidget* current, const std::string& name20, int horserecord) {
    replacewithcard<frmHorseChanges>(ctx, current, name20, horserecord);
}

void openretiredchanges(GameContext& ctx, QWidget* current, const std::string& name20, int retiredrecord) {
    replacewithcard<frmRetiredHorseChanges>(ctx, current, name20, retiredrecord);
}

}  // namespace trevalon::ui
