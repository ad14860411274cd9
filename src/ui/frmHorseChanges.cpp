/*
 * Shows one horse's card together with the boxes and buttons that hold its settings. handover
 * stores the record number and loads the card; load fills card_ and spreads it over labels, boxes
 * and history. Until Exit the widgets hold the player's choices, and settings() gathers them into
 * a HorseSettings for a reload or for the save. card_ keeps the values as loaded, and the save
 * receives both.
 */
#include "ui/frmHorseChanges.hpp"

#include "ui/openers.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

QCheckBox* checkbox(const char* name, const char* caption) {
    auto* c = new QCheckBox(caption);
    c->setObjectName(name);
    return c;
}

}  // namespace

frmHorseChanges::frmHorseChanges(GameContext& ctx, QWidget* parent)
    : QMainWindow(parent), CardControls(ctx, ownerscardlastyear) {
    setObjectName("frmHorseChanges");
    setWindowTitle("Horse Change");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Main = menuBar()->addMenu("Main");
    Main->setObjectName("Main");
    Exit = Main->addAction("Save / Exit");
    Exit->setObjectName("Exit");
    connect(Exit, &QAction::triggered, this, &frmHorseChanges::Exit_Click);
    build();
}

QWidget* frmHorseChanges::buildsettings() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    g->setHorizontalSpacing(14);
    g->addWidget(headlabel("Label9", "Horse Options"), 0, 0);
    g->addWidget(headlabel("Label10", "Training"), 0, 1);
    g->addWidget(headlabel("Label13", "Driver  Instructions"), 0, 2);
    Alwayswatch = checkbox("Alwayswatch", "Always watch this horses races");
    chkAutoSchedule = checkbox("chkAutoSchedule", "Auto-Schedule This Horse");
    chksellhorse = checkbox("chksellhorse", "Auction Horse At 2 Yrs Old");
    chkStableHorse = checkbox("chkStableHorse", "Stable horse on property");
    chklasix = checkbox("chklasix", "Put Horse On Lasix");
    chkketoprofin = checkbox("chkketoprofin", "Put Horse On Ketoprofin");
    chkdouble = checkbox("chkdouble", "Double Training   $1/ Dy");
    chkspeed = checkbox("chkspeed", "Speed                $1/ Dy");
    chkstamina = checkbox("chkstamina", "Stamina              $1/ Dy");
    chkcontrol = checkbox("chkcontrol", "Control               $1/ Dy");
    chkacceleration = checkbox("chkacceleration", "Acceleration       $1/ Dy");
    chklegwork = checkbox("chklegwork", "Leg Work           $1/ Dy");
    // A box's place in its array fixes its grid row: index 0 goes to row 1, below the headings in
    // row 0.
    QCheckBox* options[] = {Alwayswatch, chkAutoSchedule, chksellhorse, chkStableHorse, chklasix, chkketoprofin};
    QCheckBox* training[] = {chkdouble, chkspeed, chkstamina, chkcontrol, chkacceleration, chklegwork};
    // The order buttons are one exclusive group: a click ticks one order and clears the
    // others, and a click on the ticked one keeps it, so the horse always has the order the
    // player last chose.
    orders_ = new QButtonGroup(w);
    orders_->setExclusive(true);
    for (int i = 0; i < 6; ++i) {
        g->addWidget(options[i], i + 1, 0);
        g->addWidget(training[i], i + 1, 1);
        Option1[static_cast<std::size_t>(i)] = new QRadioButton(driverordercaptions[i]);
        Option1[static_cast<std::size_t>(i)]->setObjectName(QString("Option1_%1").arg(i));
        // The index serves as button id, as place in Option1 and as the value stored in the
        // settings, so the captions must keep the same order.
        orders_->addButton(Option1[static_cast<std::size_t>(i)], i);
        g->addWidget(Option1[static_cast<std::size_t>(i)], i + 1, 2);
    }
    return w;
}

QWidget* frmHorseChanges::buildstaff() {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    Label50 = namedlabel("Label50");
    Label52 = namedlabel("Label52");
    v->addWidget(headlabel("Label54", "Trainer Comments About Driver"));
    v->addWidget(Label50);
    v->addWidget(headlabel("Label53", "Driver Comments About Trainer"));
    v->addWidget(Label52);
    // The Ignored width policy keeps a long remark from widening the window: the label takes the
    // width it is given and wraps the text.
    for (QLabel* l : {Label50, Label52}) {
        l->setWordWrap(true);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    v->addStretch(1);
    return w;
}

void frmHorseChanges::build() {
    QWidget* back = ownercardback(this);
    auto* page = new QVBoxLayout(back);
    page->setContentsMargins(12, 6, 12, 6);
    page->setSpacing(5);

    buildcardtop(page, "Label7", "Label47", "Label51", {});
    auto* second = new QHBoxLayout;
    second->setSpacing(8);
    second->addWidget(panel(buildsettings()), 0);
    second->addWidget(panel(buildstaff()), 1);
    page->addLayout(second);
    buildcardfoot(page, this);
    connect(Command2, &QPushButton::clicked, this, &frmHorseChanges::Command2_Click);
}

void frmHorseChanges::handover(int record) {
    // Kept in a member so that a later load(true) reads the same horse without being told the
    // record again.
    handed_ = record;
    load(false);
}

// Fills card_ for the record in handed_ and shows it. On a reload, the previous card goes along
// with the boxes as they stand now, so that choices not yet saved are available to loadownerscard.
void frmHorseChanges::load(bool reload) {
    // The snapshot has to be taken before the guarded step, which overwrites card_, and before
    // showsettings, which overwrites the boxes.
    OwnersCard before = card_;
    before.settings = settings();
    guarded(ctx_, [&] { card_ = loadownerscard(ctx_.folder, handed_, reload ? &before : nullptr); });
    // These lines stand outside the guarded step, so they show whatever card_ holds once it
    // returns.
    showlabels(card_.labels);
    Label50->setText(shown(card_.Label50));
    Label52->setText(shown(card_.Label52));
    showsettings(card_.settings);
    showhistory(card_.history);
}

void frmHorseChanges::showsettings(const HorseSettings& s) {
    const std::pair<QCheckBox*, int> boxes[] = {
        {Alwayswatch, s.Alwayswatch}, {chkAutoSchedule, s.chkAutoSchedule}, {chksellhorse, s.chksellhorse},
        {chkStableHorse, s.chkStableHorse}, {chklasix, s.chklasix},       {chkketoprofin, s.chkketoprofin},
        {chkdouble, s.chkdouble},     {chkspeed, s.chkspeed},               {chkstamina, s.chkstamina},
        {chkcontrol, s.chkcontrol},   {chkacceleration, s.chkacceleration}, {chklegwork, s.chklegwork}};
    // Just the value 1 counts as ticked. A stored 0 or any other number shows an empty box, which
    // settings() reads back as 0.
    for (const auto& [box, value] : boxes) box->setChecked(value == 1);
    // A stored order outside the six ticks none of them: an exclusive group cannot clear its
    // ticked button, so it lets go while the stored order is shown.
    orders_->setExclusive(false);
    // With a stored 3, button 3 is ticked and the other five are cleared; with -1 all six end up
    // clear.
    for (int i = 0; i < 6; ++i) Option1[static_cast<std::size_t>(i)]->setChecked(s.Option1 == i);
    // Exclusiveness has to come back at once, or the player could tick several orders.
    orders_->setExclusive(true);
    // Hiding a box leaves its tick as set above, and settings() still reads it.
    chkAutoSchedule->setVisible(s.showAutoSchedule);
    chkStableHorse->setVisible(s.showStableHorse);
    chksellhorse->setVisible(s.showsellhorse);
}

// Starts from a copy of the loaded settings, so fields without a widget, such as the three show
// flags, pass through unchanged; then each box is turned into 1 or 0.
HorseSettings frmHorseChanges::settings() const {
    HorseSettings s = card_.settings;
    auto on = [](const QCheckBox* b) { return b->isChecked() ? 1 : 0; };
    s.Alwayswatch = on(Alwayswatch);
    s.chkAutoSchedule = on(chkAutoSchedule);
    s.chksellhorse = on(chksellhorse);
    s.chkStableHorse = on(chkStableHorse);
    s.chklasix = on(chklasix);
    s.chkketoprofin = on(chkketoprofin);
    s.chkdouble = on(chkdouble);
    s.chkspeed = on(chkspeed);
    s.chkstamina = on(chkstamina);
    s.chkcontrol = on(chkcontrol);
    s.chkacceleration = on(chkacceleration);
    s.chklegwork = on(chklegwork);
    // The last ticked button of the six, as the save looks at them in order.
    s.Option1 = -1;
    // If no button is ticked, the -1 remains, which showsettings in turn shows as no order.
    for (int i = 0; i < 6; ++i)
        if (Option1[static_cast<std::size_t>(i)]->isChecked()) s.Option1 = i;
    return s;
}

void frmHorseChanges::Command2_Click() { load(true); }

void frmHorseChanges::Exit_Click() {
    const HorseSettings s = settings();
    // Gets card_ as loaded and the settings as the boxes hold them now, two separate objects that
    // may differ.
    guarded(ctx_, [&] { saveownerscard(ctx_.folder, card_, s, ctx_.dialogs); });
    // The stable window is opened just when the game is still running after the save.
    if (ctx_.ended) return;
    openyourstable(ctx_, this);
}

}  // namespace trevalon::ui
