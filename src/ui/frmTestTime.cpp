/*
 * Runs one horse against the clock as often as the player likes. opentesttime() first hands the
 * name over with passhorse(), then opens the window with the record number, which stays in
 * horserecord_ until load() passes it to loadtesttrack(). Every click on "RUN HORSE" then works on
 * the same track_ through testrun(). The labels are copies of track_, so they are set again after
 * a run.
 */
#include "ui/frmTestTime.hpp"

#include "data/passfile.hpp"
#include "data/commit.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "ui/widgets.hpp"
#include "ui/openers.hpp"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {


// Keeps the record for load(); no horse is read here.
frmTestTime::frmTestTime(GameContext& ctx, int horserecord, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), horserecord_(horserecord) {
    setObjectName("frmTestTime");
    setWindowTitle(testtrackcaption);
    mnuReturn = menuBar()->addAction("Return");
    mnuReturn->setObjectName("mnuReturn");
    connect(mnuReturn, &QAction::triggered, this, &frmTestTime::mnuReturn_Click);

    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/stable_background.png");
    back->setStyleSheet(look.page());
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(20, 14, 20, 14);

    Label1 = namedlabel("Label1");
    Label1->setStyleSheet(look.text(colours::bright, 22, true));
    outer->addWidget(Label1, 0, Qt::AlignHCenter);
    auto* middle = new QHBoxLayout;
    Picture1 = namedlabel("Picture1");
    // Scaling by expanding fills the whole 260 by 160 box without distorting the picture. One side
    // may come out longer, and the fixed size of the label cuts that off.
    Picture1->setPixmap(QPixmap(":/pictures/hub_background.png").scaled(260, 160, Qt::KeepAspectRatioByExpanding,
                                                                             Qt::SmoothTransformation));
    Picture1->setFixedSize(260, 160);
    Picture1->setStyleSheet(look.framed());
    middle->addWidget(Picture1);
    auto* clock = new QVBoxLayout;
    Label2 = linklabel(look, "Label2", shown("RUN HORSE"), 18);
    clock->addWidget(Label2, 0, Qt::AlignHCenter);
    Label4 = headinglabel(look, "Label4", shown("TIME"));
    clock->addWidget(Label4, 0, Qt::AlignHCenter);
    Label3 = namedlabel("Label3");
    Label3->setStyleSheet(look.banner(colours::alert, 26));
    Label3->setMinimumWidth(look.px(140));
    Label3->setAlignment(Qt::AlignCenter);
    clock->addWidget(Label3, 0, Qt::AlignHCenter);
    clock->addStretch(1);
    middle->addLayout(clock, 1);
    outer->addLayout(middle);
    Label5 = namedlabel("Label5");
    Label5->setWordWrap(true);
    Label5->setMinimumHeight(80);
    Label5->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Label5->setStyleSheet(look.value());
    outer->addWidget(Label5, 1);
    connect(Label2, &ClickLabel::clicked, this, &frmTestTime::Label2_Click);
    setFixedSize(600, 400);
}

void frmTestTime::load() {
    guarded(ctx_, [this] {
        loadtesttrack(track_, ctx_.folder, horserecord_);
        Label1->setText(shown(track_.Label1));
    });
}

void frmTestTime::Label2_Click() {
    guarded(ctx_, [this] {
        const std::string said = testrun(track_, ctx_.rng);
        // An empty answer means there is nothing to report, so the last time and remarks stay on
        // show.
        if (said.empty()) return;
        // The time and the remarks are in place before the message comes up.
        Label3->setText(shown(track_.Label3));
        Label5->setText(shown(track_.Label5));
        ctx_.dialogs.message(said);
    });
}

void frmTestTime::mnuReturn_Click() { openyourstable(ctx_, this); }

void opentesttime(GameContext& ctx, QWidget* current, const std::string& name20, int horserecord) {
    guarded(ctx, [&] {
        passhorse(ctx.folder, name20);
    });
    // The test track does not open if the game ended during the hand-over; the current window is
    // then left alone.
    if (ctx.ended) return;
    openwindow<frmTestTime>(ctx, current, horserecord);
}

}  // namespace trevalon::ui
