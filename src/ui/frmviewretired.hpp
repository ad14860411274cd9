#pragma once
// The view of a retired horse ("Form1"): its age, type, counts, honours, and whether it has
// died. It opens over the window that handed the horse over; a horse handed over while it
// is open fills the same view afresh.
#include "ui/horsecards.hpp"
#include "ui/navigator.hpp"

#include <QWidget>

namespace trevalon::ui {

class frmviewretired : public QWidget, public RetiredControls {
    Q_OBJECT
public:
    explicit frmviewretired(GameContext& ctx);

    static frmviewretired* current(const GameContext& ctx);

    QLabel* Label4;  // "Horse Has Died"

protected:
    void closeEvent(QCloseEvent* event) override;
    void showown() override;
};

}  // namespace trevalon::ui
