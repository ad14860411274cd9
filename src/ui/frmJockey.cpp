#include "ui/frmJockey.hpp"

#include "ui/openers.hpp"
#include "ui/widgets.hpp"

#include <QMenuBar>

namespace trevalon::ui {

frmJockey::frmJockey(GameContext& ctx, QWidget* parent) : StaffWindow(ctx, drivertexts, parent) {
    setObjectName("frmJockey");
    Picture1->setPixmap(driverpicture());
    mnuMain = menuBar()->addMenu("Main");
    mnuMain->setObjectName("mnuMain");
    mnuReturn = mnuMain->addAction("Return");
    mnuReturn->setObjectName("mnuReturn");
    connect(mnuReturn, &QAction::triggered, this, &frmJockey::mnuReturn_Click);
}

void frmJockey::load() {
    guarded(ctx_, [this] {
        list_ = DriverList::load(ctx_.folder);
        showpage();
    });
}

void frmJockey::mnuReturn_Click() {
    guarded(ctx_, [this] { list_.wayout(); });
    if (ctx_.ended) return;
    openyourstable(ctx_, this);
}

}  // namespace trevalon::ui
