/*
 * Runs a sale in two steps parted by a timer. load() fills the list, a double click lets
 * beginsearch() prepare sale_ and starts Timer1, and the timeout lets finishsearch() settle the
 * outcome. bind() copies sale_ to the controls after both steps, so the handlers change sale_ and
 * leave the labels to it. While Timer1 runs, the list, the offer link and "Return" are locked.
 * accept_Click() closes the deal through acceptoffer() and goes back to the stable window.
 */
#include "ui/frmSellHorse.hpp"

#include "ui/widgets.hpp"
#include "ui/openers.hpp"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {


// Builds and connects the controls but reads no game data; load() does that.
frmSellHorse::frmSellHorse(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmSellHorse");
    setWindowTitle(sellcaption);
    Main = menuBar()->addMenu("Main");
    Main->setObjectName("Main");
    Return = Main->addAction("Return");
    Return->setObjectName("Return");
    connect(Return, &QAction::triggered, this, &frmSellHorse::Return_Click);

    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/auction_background.png");
    back->setStyleSheet(look.page());
    setCentralWidget(back);
    auto* outer = new QHBoxLayout(back);
    outer->setContentsMargins(24, 16, 24, 16);
    outer->setSpacing(24);

    auto* left = new QVBoxLayout;
    left->addWidget(headinglabel(look, "caption1", shown("Double Click Horse To Sell")));
    List1 = fixedlist(look, "List1", 12);
    // Room for 24 wide letters, measured in the list's own font so that it follows the theme's
    // text size.
    List1->setMinimumWidth(List1->fontMetrics().horizontalAdvance(QString(24, QChar('M'))));
    left->addWidget(List1, 1);
    outer->addLayout(left);

    // The horse and the offer on one dark panel, so they read over the sale ring.
    auto* panel = new QFrame;
    panel->setObjectName("offerpanel");
    panel->setStyleSheet(look.panel("offerpanel"));
    auto* right = new QVBoxLayout(panel);
    right->setContentsMargins(look.px(18), look.px(12), look.px(18), look.px(12));
    Label2 = namedlabel("Label2", shown(searchingtext));
    Label2->setStyleSheet(look.text(colours::alert, 18, true));
    right->addWidget(Label2);
    thename = namedlabel("thename");
    thename->setStyleSheet(look.text(colours::bright, 22, true));
    right->addWidget(thename);

    auto* who = new QGridLayout;
    who->addWidget(headinglabel(look, "caption2", shown("Age")), 0, 0);
    lblAge = valuelabel(look, "lblAge");
    who->addWidget(lblAge, 0, 1);
    who->addWidget(headinglabel(look, "caption3", shown("Type")), 1, 0);
    lbltype = valuelabel(look, "lbltype");
    who->addWidget(lbltype, 1, 1);
    who->setColumnStretch(2, 1);
    right->addLayout(who);

    right->addWidget(headinglabel(look, "caption4", shown("Stats")));
    auto* stats = new QGridLayout;
    const char* heads[] = {"Rcs", "Win", "Plc", "Shw", "Prize"};
    for (int c = 0; c < 5; ++c) stats->addWidget(headinglabel(look, "statshead", shown(heads[c])), 0, c + 1);
    stats->addWidget(headinglabel(look, "caption5", shown("This Year")), 1, 0);
    stats->addWidget(headinglabel(look, "caption6", shown("Lifetime")), 2, 0);
    // The lambda holds the local look by reference, so it may be called only until this
    // constructor ends. The labels have to be made before seasonfigures() and careerfigures() hand
    // them out below.
    makefigures([&look](const char* name) { return valuelabel(look, name); });
    const auto year = seasonfigures();
    const auto life = careerfigures();
    // Column 0 holds the row titles, so figure c goes into column c + 1, under its heading.
    for (std::size_t c = 0; c < 5; ++c) {
        stats->addWidget(year[c], 1, static_cast<int>(c) + 1);
        stats->addWidget(life[c], 2, static_cast<int>(c) + 1);
    }
    // The figures end at column 5, so the empty column 6 takes up the spare width and keeps them
    // together on the left.
    stats->setColumnStretch(6, 1);
    right->addLayout(stats);
    lblscheduled = namedlabel("lblscheduled");
    right->addWidget(lblscheduled);

    auto* offer = new QGridLayout;
    offer->addWidget(headinglabel(look, "caption7", shown("Offer From")), 0, 0);
    offer->addWidget(headinglabel(look, "caption8", shown("Offer Amount")), 0, 1);
    stableoffer = valuelabel(look, "stableoffer");
    stableoffer->setMinimumWidth(stableoffer->fontMetrics().horizontalAdvance(QString(26, QChar('M'))));
    offeramount = valuelabel(look, "offeramount");
    offeramount->setMinimumWidth(look.px(120));
    offer->addWidget(stableoffer, 1, 0);
    offer->addWidget(offeramount, 1, 1);
    offer->setColumnStretch(2, 1);
    right->addSpacing(12);
    right->addLayout(offer);
    accept = linklabel(look, "accept", shown("Accept Offer"));
    right->addWidget(accept, 0, Qt::AlignLeft);
    auto* side = new QVBoxLayout;
    side->addWidget(panel);
    side->addStretch(1);
    outer->addLayout(side);
    outer->addStretch(1);

    // Showing and hiding these two must not shift the panel under the player's eyes.
    for (QWidget* keep : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(accept)}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the widget.
        QSizePolicy p = keep->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        keep->setSizePolicy(p);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // A single shot timer is already inactive when its timeout arrives, so the isActive() tests in
    // the handlers stop blocking once Timer1_Timer() runs.
    Timer1->setSingleShot(true);
    Timer1->setInterval(searchms);
    connect(Timer1, &QTimer::timeout, this, &frmSellHorse::Timer1_Timer);
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List1_DblClick(List1->row(item)); });
    connect(accept, &ClickLabel::clicked, this, &frmSellHorse::accept_Click);
}

// Stops a search that may still be running before the horses are read again, so that no late
// timeout falls on the fresh list. The two labels are hidden here directly because bind() does not
// run.
void frmSellHorse::load() {
    Timer1->stop();
    accept->hide();
    Label2->hide();
    guarded(ctx_, [this] {
        // The generator is seeded before loadsellhorse() is handed it.
        ctx_.seeder(ctx_.rng);
        loadsellhorse(sale_, ctx_.folder, ctx_.rng);
        filllist(List1, sale_.List1);
    });
}

// While a search runs nothing may change which horse the coming offer is for.
void frmSellHorse::setwaiting(bool waiting) {
    List1->setEnabled(!waiting);
    accept->setEnabled(!waiting);
    Return->setEnabled(!waiting);
}

void frmSellHorse::List1_DblClick(int row) {
    // A second search during the first would change the horse that the coming offer is for.
    if (Timer1->isActive()) return;
    guarded(ctx_, [this, row] {
        // When beginsearch() refuses the row, the window stays as it was and no timer starts.
        if (!beginsearch(sale_, row)) return;
        // The picked horse and the search text appear now; the controls are locked before the
        // timer starts, and Timer1_Timer() unlocks them.
        bind();
        setwaiting(true);
        Timer1->start();
    });
}

void frmSellHorse::Timer1_Timer() {
    guarded(ctx_, [this] {
        // The outcome is worked out here, after the wait, and bind() shows it before the controls
        // are opened again.
        finishsearch(sale_, ctx_.rng);
        bind();
        setwaiting(false);
    });
}

// The one place where the text of sale_ reaches the labels; it must follow each change to sale_
// that the player should see.
void frmSellHorse::bind() {
    const SellHorse& s = sale_;
    Label2->setVisible(s.Label2visible);
    accept->setVisible(s.acceptvisible);
    thename->setText(shown(s.thename));
    lblAge->setText(shown(s.lblAge));
    lbltype->setText(shown(s.lbltype));
    setfigures(s);
    lblscheduled->setText(shown(s.lblscheduled));
    stableoffer->setText(shown(s.stableoffer));
    offeramount->setText(shown(s.offeramount));
}

void frmSellHorse::accept_Click() {
    // The visibility test ties a sale to an offer on show: bind() hides the link when
    // acceptvisible is false.
    if (Timer1->isActive() || !accept->isVisible()) return;
    bool sold = false;
    guarded(ctx_, [this, &sold] {
        // acceptoffer() gives a message when the sale went through and nothing otherwise; without
        // one the window stays open.
        if (auto said = acceptoffer(sale_)) {
            ctx_.dialogs.message(*said);
            sold = true;
        }
    });
    // The window change waits until guarded() has returned, and is left out when the game has
    // ended meanwhile.
    if (sold && !ctx_.ended) openyourstable(ctx_, this);
}

void frmSellHorse::Return_Click() {
    if (Timer1->isActive()) return;
    openyourstable(ctx_, this);
}

void frmSellHorse::closeEvent(QCloseEvent* event) {
    // Without this a search still waiting would finish in a closed window.
    Timer1->stop();
    QMainWindow::closeEvent(event);
}

}  // namespace trevalon::ui
