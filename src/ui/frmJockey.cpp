/*
 * Gives the shared staff list window a driver picture and a Main menu whose Return action ends in
 * leave(), which frmJockey does not define itself.
 */
#include "ui/frmJockey.hpp"

#include "ui/widgets.hpp"

#include <QMenuBar>

namespace trevalon::ui {

frmJockey::frmJockey(GameContext& ctx, QWidget* parent) : StaffListWindow(ctx, parent) {
    setObjectName("frmJockey");
    Picture1->setPixmap(driverpicture());
    mnuMain = menuBar()->addMenu("Main");
    mnuMain->setObjectName("mnuMain");
    mnuReturn = mnuMain->addAction("Return");
    mnuReturn->setObjectName("mnuReturn");
    connect(mnuReturn, &QAction::triggered, this, &frmJockey::mnuReturn_Click);
}

}  // namespace trevalon::ui
