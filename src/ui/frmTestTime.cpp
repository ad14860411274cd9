#include "ui/frmTestTime.hpp"

#include "data/passfile.hpp"
#include "data/commit.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "ui/dealingwidgets.hpp"
#include "ui/openers.hpp"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

using namespace dealing;

frmTestTime::frmTestTime(GameContext& ctx, int horserecord, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), horserecord_(horserecord) {
    setObjectName("frmTestTime");
    setWindowTitle(testtrackcaption);
    mnuReturn = menuBar()->addAction("Return");
    mnuReturn->setObjectName("mnuReturn");
    connect(mnuReturn, &QAction::triggered, this, &frmTestTime::mnuReturn_Click);

    auto* back = new PictureBackground(":/pictures/stable_background.png");
    back->setStyleSheet(panelstyle);
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(20, 14, 20, 14);

    Label1 = label("Label1");
    Label1->setStyleSheet("QLabel { color: #fff6dc; font-size: 22px; font-weight: bold; }");
    outer->addWidget(Label1, 0, Qt::AlignHCenter);
    auto* middle = new QHBoxLayout;
    Picture1 = label("Picture1");
    Picture1->setPixmap(QPixmap(":/pictures/hub_background.png").scaled(260, 160, Qt::KeepAspectRatioByExpanding,
                                                                             Qt::SmoothTransformation));
    Picture1->setFixedSize(260, 160);
    Picture1->setStyleSheet("QLabel { border: 2px solid #8a7a4a; }");
    middle->addWidget(Picture1);
    auto* clock = new QVBoxLayout;
    Label2 = linklabel("Label2", "RUN HORSE");
    Label2->setStyleSheet(Label2->styleSheet() + "QLabel { font-size: 18px; }");
    clock->addWidget(Label2, 0, Qt::AlignHCenter);
    Label4 = label("Label4", "TIME", true);
    clock->addWidget(Label4, 0, Qt::AlignHCenter);
    Label3 = label("Label3");
    Label3->setStyleSheet("QLabel { color: #ffde59; font-size: 26px; font-weight: bold; background: rgba(16, 24, 18, 200);"
                          " padding: 4px 14px; }");
    Label3->setMinimumWidth(140);
    Label3->setAlignment(Qt::AlignCenter);
    clock->addWidget(Label3, 0, Qt::AlignHCenter);
    clock->addStretch(1);
    middle->addLayout(clock, 1);
    outer->addLayout(middle);
    Label5 = label("Label5");
    Label5->setWordWrap(true);
    Label5->setMinimumHeight(80);
    Label5->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Label5->setStyleSheet("QLabel { color: #f4efe2; background: rgba(16, 24, 18, 190); padding: 6px; }");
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
        if (said.empty()) return;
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
    if (ctx.ended) return;
    auto* w = new frmTestTime(ctx, horserecord);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->load();
    if (ctx.ended) {
        w->close();
        return;
    }
    showwindow(ctx, w);
    if (current) current->close();
}

}  // namespace trevalon::ui
