/*
 * Builds a fixed-size window with a list of horses and one clickable command. load fills doctor_
 * from the game folder and copies its rows into the list. A row click updates doctor_ and then
 * redraws the command from it, and a click on the command acts on whatever doctor_ holds by then.
 * The window is left through openyourstable, either from the menu or after a successful
 * castration.
 */
#include "ui/frmDoctor.hpp"

#include "ui/widgets.hpp"
#include "ui/openers.hpp"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {


frmDoctor::frmDoctor(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmDoctor");
    setWindowTitle(doctorcaption);
    mnuReturn = menuBar()->addAction("Return");
    mnuReturn->setObjectName("mnuReturn");
    mnuHelp = menuBar()->addAction("Help");
    mnuHelp->setObjectName("mnuHelp");
    connect(mnuReturn, &QAction::triggered, this, &frmDoctor::mnuReturn_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmDoctor::mnuHelp_Click);

    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/stable_background.png");
    back->setStyleSheet(look.page());
    setCentralWidget(back);
    auto* outer = new QHBoxLayout(back);
    outer->setContentsMargins(20, 14, 20, 14);
    outer->setSpacing(18);
    auto* left = new QVBoxLayout;
    Label1 = headinglabel(look, "Label1", shown("Horses Available"));
    left->addWidget(Label1);
    List1 = fixedlist(look, "List1", 12);
    // The minimum is measured in the list's own font as 23 capital Ms, so it follows the font size
    // instead of being a fixed pixel count.
    List1->setMinimumWidth(List1->fontMetrics().horizontalAdvance(QString(23, QChar('M'))));
    left->addWidget(List1, 1);
    outer->addLayout(left);
    auto* right = new QVBoxLayout;
    Picture1 = namedlabel("Picture1");
    // Expanding fills the whole frame and lets one side overshoot: an 800 x 600 picture would
    // become 240 x 180, of which the fixed label shows 150 rows.
    Picture1->setPixmap(QPixmap(":/pictures/stable_background.png").scaled(240, 150, Qt::KeepAspectRatioByExpanding,
                                                                             Qt::SmoothTransformation));
    Picture1->setFixedSize(240, 150);
    Picture1->setStyleSheet(look.framed());
    right->addWidget(Picture1);
    Label2 = linklabel(look, "Label2", shown("Castrate"));
    Label2->setWordWrap(true);
    Label2->setMaximumWidth(240);
    right->addWidget(Label2);
    right->addStretch(1);
    outer->addLayout(right);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(Label2, &ClickLabel::clicked, this, &frmDoctor::Label2_Click);
    setFixedSize(600, 400);
}

void frmDoctor::load() {
    // Hidden before the load, so no command is offered until a row has been picked.
    Label2->hide();
    guarded(ctx_, [this] {
        loaddoctor(doctor_, ctx_.folder);
        filllist(List1, doctor_.List1);
    });
}

void frmDoctor::List1_Click(int row) {
    doctorpick(doctor_, row);
    Label2->setText(shown(doctor_.Label2));
    Label2->setVisible(doctor_.Label2visible);
}

void frmDoctor::Label2_Click() {
    // Stays false when castrate refuses or the guarded step does not reach its last line; the
    // window is then kept open.
    bool done = false;
    guarded(ctx_, [this, &done] {
        if (!castrate(doctor_)) return;
        ctx_.dialogs.message(castratedmessage);
        done = true;
    });
    if (done && !ctx_.ended) openyourstable(ctx_, this);
}

void frmDoctor::mnuHelp_Click() { ctx_.dialogs.message(doctorhelp); }

void frmDoctor::mnuReturn_Click() { openyourstable(ctx_, this); }

}  // namespace trevalon::ui
