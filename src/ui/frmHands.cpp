/*
 * Shows the number of stable hands and lets the player hire or fire through two clickable labels.
 * load reads hands_ from the game folder, the two clicks change that copy, and handsexit receives
 * it when the player chooses Exit. Label1 is written again from hands_ after each step, so it
 * follows the copy in memory.
 */
#include "ui/frmHands.hpp"

#include "ui/openers.hpp"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

}  // namespace

frmHands::frmHands(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmHands");
    setWindowTitle(handscaption);
    // CustomizeWindowHint drops the default title bar buttons, and the hints after it bring back
    // just the title and the close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Exit = menuBar()->addAction("Exit");
    Exit->setObjectName("Exit");
    connect(Exit, &QAction::triggered, this, &frmHands::Exit_Click);

    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/stable_background.png");
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(look.px(40), look.px(24), look.px(40), look.px(24));
    outer->setSpacing(14);

    Label6 = namedlabel("Label6", shown(handstitle), look.text(colours::gold, 28, true));
    Label5 = namedlabel("Label5", shown(handsblurb), look.note(colours::bright, 16));
    Label5->setWordWrap(true);
    // Label1 to Label4 get their texts in load, so they are blank until it has run.
    Label1 = namedlabel("Label1", "", look.banner(colours::bright, 20));
    Label2 = namedlabel("Label2", "", look.note(colours::bright, 16));
    Label3 = linklabel(look, "Label3", "", 18);
    Label4 = linklabel(look, "Label4", "", 18);
    Picture1 = new QLabel;
    Picture1->setObjectName("Picture1");
    Picture1->setPixmap(handspicture());

    auto* head = new QHBoxLayout;
    head->addWidget(Label6, 1);
    head->addWidget(Picture1, 0, Qt::AlignTop);
    outer->addLayout(head);
    outer->addWidget(Label5);
    outer->addWidget(Label1, 0, Qt::AlignLeft);
    outer->addWidget(Label2, 0, Qt::AlignLeft);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Label3);
    commands->addSpacing(30);
    commands->addWidget(Label4);
    commands->addStretch(1);
    outer->addLayout(commands);
    outer->addStretch(1);

    connect(Label3, &ClickLabel::clicked, this, &frmHands::Label3_Click);
    connect(Label4, &ClickLabel::clicked, this, &frmHands::Label4_Click);
}

void frmHands::load() {
    guarded(ctx_, [this] {
        hands_ = loadhands(ctx_.folder);
        Label1->setText(shown(handscount(hands_)));
        Label2->setText(shown(handspay));
        Label3->setText(shown(handshire));
        Label4->setText(shown(handsfire));
    });
}

void frmHands::Label3_Click() {
    // The outcome is not tested here: Label1 is rebuilt from hands_ afterwards, which is right
    // whether or not the number changed.
    hirehand(hands_, ctx_.dialogs);
    Label1->setText(shown(handscount(hands_)));
}

void frmHands::Label4_Click() {
    firehand(hands_, ctx_.dialogs);
    Label1->setText(shown(handscount(hands_)));
}

void frmHands::Exit_Click() {
    guarded(ctx_, [this] { handsexit(hands_); });
    // Tested after the guarded step, since the game may have ended during it; no further window is
    // opened then.
    if (ctx_.ended) return;
    openyourstable(ctx_, this);
}

QPixmap handspicture() {
    QPixmap pm(96, 96);
    // A new QPixmap has undefined contents, so it is cleared before the painter draws on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood(0x9a, 0x6a, 0x34);
    const QColor iron(0x5a, 0x60, 0x66);
    const QColor edge(0x2a, 0x22, 0x18);
    // The rake, leaning to the right.
    p.setPen(QPen(edge, 2));
    p.setBrush(wood);
    // save and restore bracket the shift and the turn, so the shovel starts again from plain
    // pixmap coordinates. Within the bracket, coordinates are relative to the tool's own centre.
    p.save();
    p.translate(34, 48);
    p.rotate(-14);
    p.drawRect(QRectF(-3, -40, 6, 78));
    p.setBrush(iron);
    p.drawRect(QRectF(-16, -44, 32, 6));
    // Five teeth, each 3 wide and 7 apart, start at x = -15, -8, -1, 6 and 13. The last ends at
    // 16, level with the right end of the head, and their lower ends overlap the head by one unit.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(-15 + 7 * i, -52, 3, 9));
    p.restore();
    // The shovel, leaning to the left.
    p.save();
    p.translate(62, 50);
    p.rotate(12);
    p.setBrush(wood);
    p.drawRect(QRectF(-3, -44, 6, 62));
    p.drawRoundedRect(QRectF(-10, -48, 20, 7), 3, 3);
    p.setBrush(iron);
    QPainterPath blade;
    blade.moveTo(-13, 16);
    blade.lineTo(13, 16);
    blade.lineTo(11, 36);
    // The curve does not reach its control point: between ends at y = 36 and a control at 46, its
    // lowest point is y = 41.
    blade.quadTo(0, 46, -11, 36);
    blade.closeSubpath();
    p.drawPath(blade);
    p.restore();
    return pm;
}

}  // namespace trevalon::ui
