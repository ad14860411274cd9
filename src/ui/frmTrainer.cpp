/*
 * Puts the trainer picture and an "Exit" item on the shared staff list window; the item ends the
 * visit through leave().
 */
#include "ui/frmTrainer.hpp"

#include "ui/widgets.hpp"

#include <QMenuBar>

namespace trevalon::ui {

frmTrainer::frmTrainer(GameContext& ctx, QWidget* parent) : StaffListWindow(ctx, parent) {
    setObjectName("frmTrainer");
    Picture1->setPixmap(trainerpicture());
    mnuExit = menuBar()->addAction("Exit");
    mnuExit->setObjectName("mnuExit");
    connect(mnuExit, &QAction::triggered, this, &frmTrainer::mnuExit_Click);
}

}  // namespace trevalon::ui
