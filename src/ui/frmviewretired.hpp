#pragma once
// The view of a retired horse ("Form1"): its age, type, counts, honours, and whether it has
// died. It opens over the window that handed the horse over; a horse handed over while it
// is open fills the same view afresh.
#include "records/retiredcard.hpp"
#include "ui/horsecards.hpp"
#include "ui/navigator.hpp"

#include <QWidget>

namespace trevalon::ui {

class frmviewretired : public QWidget, public FigureControls {
    Q_OBJECT
public:
    explicit frmviewretired(GameContext& ctx);

    // The hand-over: pass.dat has been written; `record` is the retired.dat record (0 for none).
    void handover(int record);
    void load();

    static frmviewretired* current(const GameContext& ctx);
    const RetiredCard& card() const { return card_; }

    QLabel* Label4;  // "Horse Has Died"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GameContext& ctx_;
    RetiredCard card_;
    int handed_ = 0;
};

// The figures of a retired card into its controls (both retired cards show the same).
void showretired(FigureControls& controls, const RetiredCard& card);

}  // namespace trevalon::ui
