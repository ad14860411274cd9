#pragma once
// The horse card "View Horses History": any one horse, active or retired, whoever owns it.
// It opens over the window that handed the horse over, which stays open beneath; a horse
// handed over while the card is open fills the same card afresh.
#include "records/horsecard.hpp"
#include "ui/horsecards.hpp"
#include "ui/navigator.hpp"

#include <QWidget>

namespace trevalon::ui {

class Horsehistory : public QWidget, public CardControls {
    Q_OBJECT
public:
    explicit Horsehistory(GameContext& ctx);

    // The hand-over: pass.dat has been written; `record` is the horse.dat record the opener's
    // row was built from (0 for none). Loads the card for it.
    void handover(int record);
    // The load: every label, list and box afresh from the files.
    void load();

    // The card of this game now open, if any.
    static Horsehistory* current(const GameContext& ctx);
    const HorseCard& card() const { return card_; }

    QLabel* Label7;  // "Stable Will Auction This Horse"

    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    CardPage& cardpage() override { return card_; }

private:
    void build();

    HorseCard card_;
    int handed_ = 0;
};

}  // namespace trevalon::ui
