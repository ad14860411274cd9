#include "ui/frmTrainer.hpp"

#include "ui/openers.hpp"
#include "ui/widgets.hpp"

#include <QMenuBar>

namespace trevalon::ui {

frmTrainer::frmTrainer(GameContext& ctx, QWidget* parent) : StaffWindow(ctx, trainertexts, parent) {
    setObjectName("frmTrainer");
    Picture1->setPixmap(trainerpicture());
    mnuExit = menuBar()->addAction("Exit");
    mnuExit->setObjectName("mnuExit");
    connect(mnuExit, &QAction::triggered, this, &frmTrainer::mnuExit_Click);
}

void frmTrainer::load() {
    guarded(ctx_, [this] {
        list_ = TrainerList::load(ctx_.folder);
        showpage();
    });
}

void frmTrainer::mnuExit_Click() {
    guarded(ctx_, [this] { list_.wayout(); });
    if (ctx_.ended) return;
    openyourstable(ctx_, this);
}

}  // namespace trevalon::ui
