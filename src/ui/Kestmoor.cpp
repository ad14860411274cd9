/*
 * Builds the game's central window and keeps its widgets in step with `hub_`, the state that the
 * functions of season/hub.hpp read and change. Construction only makes the widgets; `load` must
 * follow, since it fills `hub_`, copies it to the screen and starts the timer. Clicks on the day
 * labels change `hub_` and then redraw the day's races, while the menu handlers mostly test
 * whether their item is enabled, stop the timer and open another window. The timer can start a
 * race day by the same route as the menu, so handlers that do long work or leave the hub stop it
 * first.
 */
#include "ui/Kestmoor.hpp"

#include "season/newgame.hpp"
#include "ui/Main.hpp"
#include "ui/Viewstables.hpp"
#include "ui/frmAuction.hpp"
#include "ui/frmCareerTop30.hpp"
#include "ui/frmEndofYear.hpp"
#include "ui/frmPacingSeries.hpp"
#include "ui/frmRecords.hpp"
#include "ui/frmRetiredHorses.hpp"
#include "ui/openers.hpp"
#include "ui/theme.hpp"
#include "ui/transactions.hpp"
#include "records/horselists.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// The least room the hub needs at the theme's full size.
const QSize designsize(1000, 600);

}  // namespace

// Creates the timer but leaves it stopped: a tick before `load` would work on a hub that has not
// been read yet. The folder is copied into `hub_` here because the start-up in `load` is given
// `hub_` and not the whole context's folder.
Kestmoor::Kestmoor(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("Kestmoor");
    setWindowTitle(hubcaption);
    hub_.folder = ctx.folder;
    buildmenus();
    buildcontrols();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(hubtimerms);
    connect(Timer1, &QTimer::timeout, this, &Kestmoor::Timer1_Timer);
}

// Each action is kept in a member because `bind` later enables or disables it. The connections
// name the same handlers that tests may call directly, so nothing about a click is handled in the
// connection itself.
void Kestmoor::buildmenus() {
    auto action = namedaction;
    auto menu = [this](const char* name, const char* text) { return namedmenu(menuBar(), name, text); };
    Trevalon = menu("Trevalon", "Trevalon");
    Newgame = action(Trevalon, "Newgame", "Start New Game");
    Auction = action(Trevalon, "Auction", "Auction");
    Endyear = action(Trevalon, "Endyear", "EndYear");
    Quit = action(Trevalon, "Quit", "Quit");
    Raceway = menu("Raceway", "Raceway");
    goRaces = action(Raceway, "goRaces", "Go To Races/Advance");
    Horseinfo = menu("Horseinfo", "Horse Info");
    pacingleaders = action(Horseinfo, "pacingleaders", "Pacing Series");
    hrsTransactions = action(Horseinfo, "hrsTransactions", "Active Horses");
    rtdHorses = action(Horseinfo, "rtdHorses", "Retired Horses");
    mnuLeaders = action(Horseinfo, "mnuLeaders", "Career Leaders");
    StableInfo = menu("StableInfo", "Stable Info");
    View = action(StableInfo, "View", "View Stables");
    Yourstable = action(StableInfo, "Yourstable", "Your Stable");
    mnuHistory = menu("mnuHistory", "History");
    mnuRecords = action(mnuHistory, "mnuRecords", "Records");
    // Off until `bind` has asked the loaded hub whether an auction can be held.
    Auction->setEnabled(false);

    connect(Endyear, &QAction::triggered, this, &Kestmoor::Endyear_Click);
    connect(Auction, &QAction::triggered, this, &Kestmoor::Auction_Click);
    connect(Newgame, &QAction::triggered, this, &Kestmoor::Newgame_Click);
    connect(Quit, &QAction::triggered, this, &Kestmoor::Quit_Click);
    connect(goRaces, &QAction::triggered, this, &Kestmoor::goRaces_Click);
    connect(Yourstable, &QAction::triggered, this, &Kestmoor::Yourstable_Click);
    connect(pacingleaders, &QAction::triggered, this, &Kestmoor::pacingleaders_Click);
    connect(hrsTransactions, &QAction::triggered, this, &Kestmoor::hrsTransactions_Click);
    connect(rtdHorses, &QAction::triggered, this, &Kestmoor::rtdHorses_Click);
    connect(mnuLeaders, &QAction::triggered, this, &Kestmoor::mnuLeaders_Click);
    connect(View, &QAction::triggered, this, &Kestmoor::View_Click);
    connect(mnuRecords, &QAction::triggered, this, &Kestmoor::mnuRecords_Click);
}

// Measures are given for the full design size and passed through the theme, which is built from
// that size and the screen's area. Texts that depend on the game stay empty here and are set by
// `bind` and `bindday`.
void Kestmoor::buildcontrols() {
    const Theme look(designsize, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/hub_background.png");
    back->setStyleSheet(look.text(colours::ink) + look.list());
    back->setFont(look.face(13));
    // The window takes ownership of the central widget, and the widgets added to its layouts below
    // become its children, so none of them is deleted by hand.
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(look.px(18), look.px(12), look.px(18), look.px(12));

    info = namedlabel("info");
    info->setStyleSheet(look.banner(colours::bright, 20));
    outer->addWidget(info);

    auto* top = new QHBoxLayout;
    Label2 = linklabel(look, "Label2", "Previous Day");
    Label3 = linklabel(look, "Label3", "Next Day");
    Label8 = linklabel(look, "Label8", "Back Week");
    Label9 = linklabel(look, "Label9", "Forward Week");
    Label5 = linklabel(look, "Label5", "Auto Advance To Next Horses Race");
    Label6 = linklabel(look, "Label6", "Stop Auto Advancing");
    // The casts give the braced list one element type, since it would otherwise mix nothing but
    // `ClickLabel` pointers with a `QLabel*` loop variable. The order runs from the longest step
    // back to the longest step forward: -7, -1, +1, +7 days.
    for (QLabel* l : {static_cast<QLabel*>(Label8), static_cast<QLabel*>(Label2), static_cast<QLabel*>(Label3),
                      static_cast<QLabel*>(Label9)})
        top->addWidget(l);
    top->addSpacing(look.px(30));
    top->addWidget(Label5);
    top->addWidget(Label6);
    top->addStretch(1);

    auto* notice = new QVBoxLayout;
    lblAuction = namedlabel("lblAuction", "Auction Day!");
    lblAuction->setStyleSheet(look.text(colours::alert, 22, true));
    Picture1 = namedlabel("Picture1");
    Picture1->setPixmap(QPixmap(":/pictures/notice.png"));
    Label7 = namedlabel("Label7", "Check Newspaper! You have received an invitation for one of your horses");
    Label7->setWordWrap(true);
    Label7->setMaximumWidth(look.px(320));
    Label7->setStyleSheet(look.text(colours::notice, 0, true));
    auto* noticerow = new QHBoxLayout;
    noticerow->addWidget(Picture1);
    noticerow->addWidget(Label7);
    notice->addWidget(lblAuction, 0, Qt::AlignRight);
    notice->addLayout(noticerow);
    top->addLayout(notice);
    outer->addLayout(top);

    whatday = namedlabel("whatday");
    whatday->setStyleSheet(look.text(colours::bright, 15, true));
    outer->addWidget(whatday);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(look.px(10));
    grid->setVerticalSpacing(4);
    // Twelve races stand in two bands of six, and a band takes two grid rows, the title above its
    // list. For i = 7, row is (7 / 6) * 2 = 2 and col is 1, so the title goes to (2, 1) and the
    // list to (3, 1).
    for (int i = 0; i < 12; ++i) {
        int row = (i / 6) * 2;
        int col = i % 6;
        Race[static_cast<std::size_t>(i)] = namedlabel("Race");
        Race[static_cast<std::size_t>(i)]->setObjectName(QString("Race_%1").arg(i));
        Race[static_cast<std::size_t>(i)]->setWordWrap(true);
        Race[static_cast<std::size_t>(i)]->setStyleSheet(
            QString("QLabel { color: %1; font-weight: bold; background: %2; padding: 3px; }")
                .arg(css(colours::pale), css(colours::band)));
        auto* list = new QListWidget;
        list->setObjectName(QString("List1_%1").arg(i));
        // The font has to be set before the height below, which is measured from the list's own
        // font metrics.
        list->setFont(look.mono(12));
        // Ten posts, no scrolling.
        list->setFixedHeight(10 * (list->fontMetrics().lineSpacing() + 3) + 2 * list->frameWidth() + 8);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        List1[static_cast<std::size_t>(i)] = list;
        // `i` and `list` are captured by value because both change or vanish as the loop goes on.
        // The row number matches an index into `view.rows[i]`, since `bindday` adds the items in
        // that order.
        connect(list, &QListWidget::itemClicked, this, [this, i, list](QListWidgetItem* item) {
            List1_Click(i, list->row(item));
        });
        grid->addWidget(Race[static_cast<std::size_t>(i)], row, col);
        grid->addWidget(list, row + 1, col);
    }
    outer->addLayout(grid);
    outer->addStretch(1);

    auto* bottom = new QHBoxLayout;
    lblLoading = namedlabel("lblLoading", "Loading.........");
    lblLoading->setStyleSheet(look.text(colours::alert, 18, true));
    Label1 = namedlabel("Label1");
    Label4 = namedlabel("Label4");
    bottom->addWidget(lblLoading);
    // The progress lines are repainted in the middle of a long step, before the layout could
    // widen them for a new text, so they hold the width of the row from the start.
    bottom->addWidget(Label1, 1);
    bottom->addWidget(Label4, 1);
    outer->addLayout(bottom);

    connect(Label2, &ClickLabel::clicked, this, &Kestmoor::Label2_Click);
    connect(Label3, &ClickLabel::clicked, this, &Kestmoor::Label3_Click);
    connect(Label8, &ClickLabel::clicked, this, &Kestmoor::Label8_Click);
    connect(Label9, &ClickLabel::clicked, this, &Kestmoor::Label9_Click);
    connect(Label5, &ClickLabel::clicked, this, &Kestmoor::Label5_Click);
    connect(Label6, &ClickLabel::clicked, this, &Kestmoor::Label6_Click);
}

// Runs the start-up and the full refresh as one guarded step, so the widgets are bound only after
// `hub_` has been filled. `Newgame_Click` calls this again once a new game is made, which is why
// it begins by stopping a timer that may be running.
void Kestmoor::load() {
    // The start-up may open a box (the broke message); no tick may start the races under it.
    Timer1->stop();
    guarded(ctx_, [this] {
        hubstartup(hub_, ctx_.dialogs, ctx_.rng);
        bind();
    });
    // The guarded step can leave the game ended, and then the timer must stay off.
    if (!ctx_.ended) Timer1->start();
}

// Asks the same question that the handlers ask again when they run, so a greyed item and a handler
// called directly by a test or the timer follow one rule.
void Kestmoor::setmenu(QAction* action, HubMenu item) { action->setEnabled(hubmenuenabled(hub_, item)); }

// The full refresh, needed after a load. Moving to another day goes through `bindday` alone and
// leaves the menus and notices as they are.
void Kestmoor::bind() {
    const HubControls& c = hub_.controls;
    setmenu(Newgame, HubMenu::Newgame);
    setmenu(Auction, HubMenu::Auction);
    setmenu(Endyear, HubMenu::Endyear);
    setmenu(Quit, HubMenu::Quit);
    setmenu(goRaces, HubMenu::goRaces);
    setmenu(pacingleaders, HubMenu::pacingleaders);
    setmenu(hrsTransactions, HubMenu::hrsTransactions);
    setmenu(rtdHorses, HubMenu::rtdHorses);
    setmenu(mnuLeaders, HubMenu::mnuLeaders);
    setmenu(View, HubMenu::View);
    setmenu(Yourstable, HubMenu::Yourstable);
    setmenu(mnuRecords, HubMenu::mnuRecords);
    lblAuction->setVisible(c.lblAuction);
    lblLoading->setVisible(c.lblLoading);
    Label7->setVisible(c.Label7);
    // The picture belongs to the invitation notice and follows that notice's flag.
    Picture1->setVisible(c.Label7);
    info->setText(shown(c.info));
    bindday();
}

// Redraws the titles, lists and day text from `hub_.controls.view`. The lists are emptied first,
// because adding the new rows to the old ones would break the match between a row's number and its
// index in the view, on which `List1_Click` depends.
void Kestmoor::bindday() {
    const HubControls& c = hub_.controls;
    for (std::size_t i = 0; i < 12; ++i) {
        Race[i]->setText(shown(c.view.titles[i]));
        List1[i]->clear();
        // Without a day text the list stays empty and its rows are not looked at, though the title
        // above has still been set.
        if (c.view.whatday.empty()) continue;
        for (const std::string& row : c.view.rows[i]) List1[i]->addItem(shown(row));
    }
    whatday->setText(shown(c.view.whatday));
}

// The four day labels differ only in the signed number of days they pass on: -1 and +1 for a day,
// -7 and +7 for a week. The redraw stands inside the guarded step, after the move, so it shows the
// new day.
void Kestmoor::Label2_Click() {
    guarded(ctx_, [this] { hubmoveday(hub_, -1); bindday(); });
}
void Kestmoor::Label3_Click() {
    guarded(ctx_, [this] { hubmoveday(hub_, +1); bindday(); });
}
void Kestmoor::Label8_Click() {
    guarded(ctx_, [this] { hubmoveday(hub_, -7); bindday(); });
}
void Kestmoor::Label9_Click() {
    guarded(ctx_, [this] { hubmoveday(hub_, +7); bindday(); });
}
// Without a game there is nothing to advance. The switch is kept in `hub_`, which the timer's tick
// also hands to `hubtimerfires`, so this click starts no race day itself.
void Kestmoor::Label5_Click() {
    if (!hub_.gamepresent) return;
    guarded(ctx_, [this] { hubautoadvance(hub_, true); });
}
void Kestmoor::Label6_Click() {
    if (!hub_.gamepresent) return;
    guarded(ctx_, [this] { hubautoadvance(hub_, false); });
}

// The hub's state decides whether this tick counts. A tick that does goes through the menu
// handler, so it meets the same enabled test as a click.
void Kestmoor::Timer1_Timer() {
    if (hubtimerfires(hub_)) goRaces_Click();
}

// `index` is the list from 0 to 11 and `row` the line in it. `written` starts false, so the card
// opens only when `hubraceclick` has run and said yes, and only then are the two numbers used as
// indexes.
void Kestmoor::List1_Click(int index, int row) {
    bool written = false;
    guarded(ctx_, [&] { written = hubraceclick(hub_, index, row); });
    // The row's record goes with its name: two horses may share one.
    if (written)
        openhorsecard(ctx_, this, hub_.controls.view.rows[static_cast<std::size_t>(index)][static_cast<std::size_t>(row)],
                      hub_.controls.view.horses[static_cast<std::size_t>(index)][static_cast<std::size_t>(row)]);
}

// Prepares the races and then opens the raceway. The timer is stopped before anything else, so a
// tick cannot start a second race day while this one is being prepared or the next window is
// opening.
void Kestmoor::goRaces_Click() {
    if (!hubmenuenabled(hub_, HubMenu::goRaces)) return;
    Timer1->stop();
    lblLoading->setVisible(true);
    // The step below keeps the event loop waiting, so the label is painted at once; a normal
    // update would show up only when the work was over.
    lblLoading->repaint();
    guarded(ctx_, [this] {
        // Called with a line of progress while the step runs. The text is repainted by hand for
        // the same reason as the loading label.
        hubgoraces(hub_, ctx_.rng, [this](const std::string& line) {
            Label4->setText(shown(line));
            Label4->repaint();
        });
    });
    if (ctx_.ended) return;
    openwindow<Main>(ctx_, this);
}

// Progress goes to `Label1` here, while `Label4` reports the end. If no game was made, the hub
// keeps its state and the timer goes on; otherwise the hub is loaded again, since `hub_` still
// describes the former game.
void Kestmoor::Newgame_Click() {
    Timer1->stop();
    lblLoading->setVisible(true);
    lblLoading->repaint();
    bool made = false;
    guarded(ctx_, [this, &made] {
        made = runnewgame(ctx_.folder, ctx_.dialogs, ctx_.rng, [this](const std::string& line) {
            Label1->setText(shown(line));
            Label1->repaint();
        });
        if (made) {
            // Painted before the state file is read. The caption that replaces it is not painted
            // by hand and appears at the next normal repaint.
            Label4->setText("DONE");
            Label4->repaint();
            Label4->setText(shown(namecounterscaption(readstatefile(ctx_.folder))));
        }
    });
    if (ctx_.ended) return;
    // `load` sets this label again from the hub's state and starts the timer itself, so only the
    // branch without a new game has to start it here.
    lblLoading->setVisible(false);
    if (made)
        load();
    else
        Timer1->start();
}

// `hubauction` makes the decision and is given the dialogs, unlike the plain menu test used
// elsewhere. On a refusal the hub and its timer carry on unchanged.
void Kestmoor::Auction_Click() {
    if (!hubauction(hub_, ctx_.dialogs)) return;
    Timer1->stop();
    openwindow<frmAuction>(ctx_, this);
}

void Kestmoor::Endyear_Click() {
    if (!hubmenuenabled(hub_, HubMenu::Endyear)) return;
    Timer1->stop();
    lblLoading->setVisible(true);
    lblLoading->repaint();
    openwindow<frmEndofYear>(ctx_, this);
}

// A closed hub is gone for the game (it is loaded afresh on the way back), so its timer must
// not start a race day from it before the window is deleted.
void Kestmoor::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    QMainWindow::closeEvent(event);
}

void Kestmoor::Yourstable_Click() {
    if (!hubmenuenabled(hub_, HubMenu::Yourstable)) return;
    Timer1->stop();
    openyourstable(ctx_, this);
}

// The lists and boards take the hub's place; the hub is loaded afresh when they return.
template <class W>
static void openlist(GameContext& ctx, Kestmoor* hub, HubMenu item) {
    // A refused item returns before the timer is touched, so the hub goes on as before. Being a
    // free function, this reaches the state through `hub()` and the widgets through their public
    // members.
    if (!hubmenuenabled(hub->hub(), item)) return;
    hub->Timer1->stop();
    hub->lblLoading->setVisible(true);
    hub->lblLoading->repaint();
    openwindow<W>(ctx, hub);
}

// These three differ only in the window opened and the menu item tested.
void Kestmoor::pacingleaders_Click() { openlist<frmPacingSeries>(ctx_, this, HubMenu::pacingleaders); }
void Kestmoor::hrsTransactions_Click() { openlist<transactions>(ctx_, this, HubMenu::hrsTransactions); }
void Kestmoor::mnuLeaders_Click() { openlist<frmCareerTop30>(ctx_, this, HubMenu::mnuLeaders); }

// Asks first whether there is a list to open. The question is given the dialogs and may put up a
// box, so the timer is stopped before it and started again only if the hub stays.
void Kestmoor::rtdHorses_Click() {
    if (!hubmenuenabled(hub_, HubMenu::rtdHorses)) return;
    bool opens = false;
    Timer1->stop();
    guarded(ctx_, [this, &opens] { opens = retiredlistopens(ctx_.folder, ctx_.dialogs); });
    if (ctx_.ended) return;
    if (opens) {
        // Repeats the menu test and the stopping of the timer, which does no harm, and shows the
        // loading label.
        openlist<frmRetiredHorses>(ctx_, this, HubMenu::rtdHorses);
        return;
    }
    // No retired horse: the hub stays as it was.
    lblLoading->setVisible(false);
    Timer1->start();
}

void Kestmoor::View_Click() {
    if (!hubmenuenabled(hub_, HubMenu::View)) return;
    Timer1->stop();
    openwindow<Viewstables>(ctx_, this);
}

// The record book opens over the hub, which stays as it was.
void Kestmoor::mnuRecords_Click() {
    if (!hubmenuenabled(hub_, HubMenu::mnuRecords)) return;
    showrecords(ctx_, this);
}

// Goes through the close events, so the hub's own `closeEvent` still stops the timer on the way
// out.
void Kestmoor::Quit_Click() { QApplication::closeAllWindows(); }

}  // namespace trevalon::ui
