/*
 * Shows the player's stable and starts what can be done in it. The state lives in ys_: load()
 * fills it, the handlers change it through the stable functions, and the bind methods copy it to
 * the controls. bind() redraws everything, while bindpick() covers the picked horse and bindday()
 * the schedule, so a click can redraw just its own part. Many menu items put another window in
 * place of this one; the profit sheet and the newspaper leave it hidden. ExitStable_Click() saves
 * ys_ before the hub opens.
 */
#include "ui/frmYourStable.hpp"

#include "stable/handentry.hpp"
#include "stable/retire.hpp"
#include "ui/Kestmoor.hpp"
#include "ui/frmBreed.hpp"
#include "ui/frmDoctor.hpp"
#include "ui/frmHands.hpp"
#include "ui/frmJockey.hpp"
#include "ui/frmPaper.hpp"
#include "ui/frmStableHistory.hpp"
#include "ui/frmProfitSheet.hpp"
#include "ui/frmPurchaseequipment.hpp"
#include "ui/frmPurchasefeed.hpp"
#include "ui/frmSellHorse.hpp"
#include "ui/frmTestTime.hpp"
#include "ui/frmTrainer.hpp"
#include "ui/frmpurchasestable.hpp"
#include "ui/openers.hpp"
#include "ui/stableicons.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// Rows of a list without scrolling.
int listheight(QListWidget* list, int rows) {
    // The text lines, the frame's two edges and four spare pixels. Ten rows of a 14 pixel font in
    // a one pixel frame need 140 + 2 + 4 = 146.
    return rows * QFontMetrics(list->font()).height() + 2 * list->frameWidth() + 4;
}

}  // namespace

frmYourStable::frmYourStable(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmYourStable");
    setWindowTitle(yourstablecaption);
    // loadyourstable() and saveyourstable() are given just ys_, so the folder has to be in it
    // before load() runs.
    ys_.folder = ctx.folder;
    buildmenus();
    buildcontrols();
}

// Makes the menus and connects them. Whether an item is enabled is left to bind() and bindpick(),
// which ask ys_.
void frmYourStable::buildmenus() {
    auto action = namedaction;
    auto menu = [this](const char* name, const char* text) { return namedmenu(menuBar(), name, text); };
    Hiring = menu("Hiring", "Hiring");
    Hiretrainer = action(Hiring, "Hiretrainer", "Hire Trainer");
    Hirejockey = action(Hiring, "Hirejockey", "Hire Driver");
    Hirehands = action(Hiring, "Hirehands", "Hire Hands");
    purchase = menu("purchase", "Purchase");
    purchaseequipment = action(purchase, "purchaseequipment", "Equipment");
    purchasestable = action(purchase, "purchasestable", "Stable");
    purchasefeed = action(purchase, "purchasefeed", "Feed");
    StableHorses = menu("StableHorses", "Horses");
    mnuTimeHorse = action(StableHorses, "mnuTimeHorse", "Time Horse");
    horsesell = action(StableHorses, "horsesell", "Sell");
    horsebreed = action(StableHorses, "horsebreed", "Breed");
    mnuCastrate = action(StableHorses, "mnuCastrate", "Castrate");
    horseschedule = action(StableHorses, "horseschedule", "Schedule");
    mnuRetire = action(StableHorses, "mnuRetire", "Retire");
    View = menu("View", "View");
    Profitsheet = action(View, "Profitsheet", "Pofit/Loss Sheet");
    History = action(View, "History", "Horse History");
    Searchhorses = action(View, "Searchhorses", "Search Horses");
    mnuNewspaper = action(View, "mnuNewspaper", "Newspaper");
    mnuStablehistory = action(View, "mnuStablehistory", "Stable History");
    Stabletreatment = menu("Stabletreatment", "Stable Treatment");
    // Pointers to the members let one loop fill them. The order must match treatmentitems, since
    // both go by the same index.
    std::array<QAction**, 4> items{&Basic, &Standard, &Superior, &Supreme};
    for (std::size_t i = 0; i < items.size(); ++i) {
        *items[i] = action(Stabletreatment, treatmentitems[i].name, treatmentitems[i].caption);
        (*items[i])->setCheckable(true);
        // Treatments count from 1, so "Basic" at index 0 sends 1 and "Supreme" sends 4. The lambda
        // copies t, because the loop variable is gone by the time of a click.
        const int t = static_cast<int>(i) + 1;
        connect(*items[i], &QAction::triggered, this, [this, t] { treatment_Click(t); });
    }
    ExitStable = menuBar()->addAction("Exit");
    ExitStable->setObjectName("ExitStable");
    mnuHelp = menu("mnuHelp", "Help");
    // The same order as stablehelp, whose entry gives the name, the caption and later the message.
    std::array<QAction**, 6> helps{&mnuHelpHorses, &mnuDrugs, &mnuJock, &mnuStables, &mnuStablehands, &mnuEquipment};
    for (std::size_t i = 0; i < helps.size(); ++i) {
        *helps[i] = action(mnuHelp, stablehelp[i].name, stablehelp[i].caption);
        // Help items count from 0, unlike the treatments, because help_Click() uses the number as
        // an index.
        const int n = static_cast<int>(i);
        connect(*helps[i], &QAction::triggered, this, [this, n] { help_Click(n); });
    }

    // These items have handlers of their own because they do more than test the menu and open a
    // window.
    connect(horseschedule, &QAction::triggered, this, &frmYourStable::horseschedule_Click);
    connect(mnuRetire, &QAction::triggered, this, &frmYourStable::mnuRetire_Click);
    connect(ExitStable, &QAction::triggered, this, &frmYourStable::ExitStable_Click);
    connect(Profitsheet, &QAction::triggered, this, &frmYourStable::Profitsheet_Click);
    connect(History, &QAction::triggered, this, &frmYourStable::History_Click);
    connect(mnuTimeHorse, &QAction::triggered, this, &frmYourStable::mnuTimeHorse_Click);
    // The dialogs that take the stable window's place; each loads it afresh on its way out.
    connectdialog<frmTrainer>(Hiretrainer, StableMenu::Hiretrainer);
    connectdialog<frmJockey>(Hirejockey, StableMenu::Hirejockey);
    connectdialog<frmHands>(Hirehands, StableMenu::Hirehands);
    connectdialog<frmPurchaseequipment>(purchaseequipment, StableMenu::purchaseequipment);
    connectdialog<frmpurchasestable>(purchasestable, StableMenu::purchasestable);
    connectdialog<frmPurchasefeed>(purchasefeed, StableMenu::purchasefeed);
    connectdialog<frmSellHorse>(horsesell, StableMenu::horsesell);
    connectdialog<frmBreed>(horsebreed, StableMenu::horsebreed);
    connectdialog<frmDoctor>(mnuCastrate, StableMenu::mnuCastrate);
    connectdialog<frmStableHistory>(mnuStablehistory, StableMenu::mnuStablehistory);
    // The newspaper only hides the stable window, as the profit sheet does.
    connect(mnuNewspaper, &QAction::triggered, this, [this] {
        // The item is tested again at the click, as in connectdialog().
        if (stablemenuenabled(ys_, StableMenu::mnuNewspaper)) showpaper(ctx_, this);
    });
}

// Connects an item to a window of type W. The window is made at the click, so nothing is built for
// items that are not used.
template <class W>
void frmYourStable::connectdialog(QAction* action, StableMenu item) {
    connect(action, &QAction::triggered, this, [this, item] {
        // Asks ys_ as it stands at the click. The look of the item is refreshed by bind() and
        // bindpick() alone and may lag behind a change.
        if (!stablemenuenabled(ys_, item)) return;
        openwindow<W>(ctx_, this);
    });
}

// Builds the widgets with their fixed captions and connects them. Figures, lists and visibility
// come later from the bind methods, so the window is not ready for use until load() has run.
void frmYourStable::buildcontrols() {
    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/stable_background.png");
    back->setStyleSheet(look.page());
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(10, 6, 10, 6);
    outer->setSpacing(5);

    Label14 = namedlabel("Label14");
    Label14->setStyleSheet(look.banner(colours::bright, 18));
    outer->addWidget(Label14);

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    outer->addLayout(body, 1);

    // The active horses down the left.
    auto* left = new QVBoxLayout;
    ActiveHeading = headinglabel(look, "", "ACTIVE HORSES");
    List2 = fixedlist(look, "List2", 11);
    List2->setFixedWidth(190);
    left->addWidget(ActiveHeading);
    left->addWidget(List2, 1);
    body->addLayout(left);
    // Qt sends the single click ahead of the double one, so the horse is already picked when
    // List2_DblClick() opens its cards.
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
    connect(List2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List2_DblClick(List2->row(item)); });

    auto* right = new QVBoxLayout;
    right->setSpacing(5);
    body->addLayout(right, 1);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    right->addLayout(top);

    // The picked horse.
    QFrame* stats = panelframe();
    auto* sg = new QGridLayout(stats);
    sg->setContentsMargins(8, 6, 8, 6);
    sg->setHorizontalSpacing(12);
    sg->setVerticalSpacing(3);
    const char* columns[] = {"Races", "Win", "Place", "Show", "Prize"};
    for (int c = 0; c < 5; ++c) sg->addWidget(headinglabel(look, "", columns[c]), 0, c + 1);
    sg->addWidget(headinglabel(look, "", "This Year"), 1, 0);
    sg->addWidget(headinglabel(look, "", "Lifetime"), 2, 0);
    // The figure labels are made here, before seasonfigures() and careerfigures() hand them out.
    // The lambda borrows the local look, so it may be called only while this method runs.
    makefigures([&look](const char* name) { return namedlabel(name, {}, look.text(colours::bright, 0, true)); });
    const auto year = seasonfigures();
    const auto career = careerfigures();
    // Figure c stands in column c + 1, beside the row titles. The last one, c == 4, is the prize
    // money and gets the wider minimum of 100 pixels.
    for (std::size_t c = 0; c < 5; ++c) {
        // The panel keeps its size when a pick fills the figures.
        year[c]->setMinimumWidth(c == 4 ? 100 : 34);
        career[c]->setMinimumWidth(c == 4 ? 100 : 34);
        sg->addWidget(year[c], 1, static_cast<int>(c) + 1);
        sg->addWidget(career[c], 2, static_cast<int>(c) + 1);
    }
    Label21 = namedlabel("Label21", {}, look.text(colours::bright, 0, true));
    Label23 = namedlabel("Label23", {}, look.text(colours::bright, 0, true));
    lblgait = namedlabel("lblgait", {}, look.text(colours::bright, 0, true));
    lblscheduled = namedlabel("lblscheduled", {}, look.text(colours::bright, 0, true));
    sg->addWidget(headinglabel(look, "", "Age"), 3, 0);
    sg->addWidget(Label21, 3, 1);
    sg->addWidget(headinglabel(look, "", "Type"), 3, 2);
    sg->addWidget(Label23, 3, 3, 1, 3);
    sg->addWidget(lblgait, 4, 0);
    sg->addWidget(lblscheduled, 4, 1, 1, 5);
    // The link that really retires a horse. mnuRetire_Click() and bindpick() show or hide it by
    // ys_.Label25.
    Label25 = linklabel(look, "Label25", retirecaption);
    sg->addWidget(Label25, 5, 0, 1, 6);
    top->addWidget(stats);
    connect(Label25, &ClickLabel::clicked, this, &frmYourStable::Label25_Click);

    // Staff, money and stocks.
    QFrame* staff = panelframe();
    auto* fg = new QGridLayout(staff);
    fg->setContentsMargins(8, 6, 8, 6);
    fg->setHorizontalSpacing(8);
    fg->setVerticalSpacing(2);
    lblTrainer = namedlabel("lblTrainer", {}, look.text(colours::bright, 0, true));
    lblJockey = namedlabel("lblJockey", {}, look.text(colours::bright, 0, true));
    lblmoney = namedlabel("lblmoney", {}, look.text(colours::bright, 0, true));
    // The money has a style of its own that replaces the one given a line earlier; bind() sets it
    // again once the cash is known.
    lblmoney->setStyleSheet(look.money(false, 15));
    fg->addWidget(headinglabel(look, "", "Current Trainer"), 0, 0, 1, 3);
    fg->addWidget(lblTrainer, 1, 0, 1, 3);
    fg->addWidget(headinglabel(look, "", "Current Driver"), 2, 0, 1, 3);
    fg->addWidget(lblJockey, 3, 0, 1, 3);
    fg->addWidget(lblmoney, 4, 0, 1, 3);
    Picture2 = namedlabel("Picture2");
    Picture13 = namedlabel("Picture13");
    Picture14 = namedlabel("Picture14");
    Picture2->setPixmap(stockicon(Stock::feed));
    Picture13->setPixmap(stockicon(Stock::vitamins));
    Picture14->setPixmap(stockicon(Stock::supplies));
    Picture2->setToolTip("Feed");
    Picture13->setToolTip("Vitamins");
    Picture14->setToolTip("Supplies");
    lblfeed = namedlabel("lblfeed", {}, look.text(colours::bright, 0, true));
    lblvitamin = namedlabel("lblvitamin", {}, look.text(colours::bright, 0, true));
    lblsupplies = namedlabel("lblsupplies", {}, look.text(colours::bright, 0, true));
    // Two lists in step: picture c stands in row 5 and its amount below it in row 6 of the same
    // column.
    QLabel* stockpics[] = {Picture2, Picture13, Picture14};
    QLabel* stocks[] = {lblfeed, lblvitamin, lblsupplies};
    for (int c = 0; c < 3; ++c) {
        fg->addWidget(stockpics[c], 5, c, Qt::AlignCenter);
        stocks[c]->setAlignment(Qt::AlignCenter);
        fg->addWidget(stocks[c], 6, c);
    }
    top->addWidget(staff);

    // Free room.
    QFrame* room = panelframe();
    auto* rg = new QGridLayout(room);
    rg->setContentsMargins(8, 6, 8, 6);
    rg->setVerticalSpacing(2);
    lblhorsecapacity = namedlabel("lblhorsecapacity", {}, look.text(colours::bright, 0, true));
    lblequipmentcapacity = namedlabel("lblequipmentcapacity", {}, look.text(colours::bright, 0, true));
    lblfeedcapacity = namedlabel("lblfeedcapacity", {}, look.text(colours::bright, 0, true));
    rg->addWidget(headinglabel(look, "", "Horse Capacity"), 0, 0);
    rg->addWidget(lblhorsecapacity, 1, 0);
    rg->addWidget(headinglabel(look, "", "Equipment Capacity"), 2, 0);
    rg->addWidget(lblequipmentcapacity, 3, 0);
    rg->addWidget(headinglabel(look, "", "Feed Capacity"), 4, 0);
    rg->addWidget(lblfeedcapacity, 5, 0);
    rg->setRowStretch(6, 1);
    top->addWidget(room);

    // What the stable owns: a picture for each kind it has, its number from two on.
    QFrame* owned = panelframe();
    auto* og = new QGridLayout(owned);
    og->setContentsMargins(6, 4, 6, 6);
    og->setSpacing(3);
    og->addWidget(headinglabel(look, "", "Facilities"), 0, 0, 1, 5);
    // These three tables and ys_.facilities share one index, the value of Facility. The widget
    // names do not run in that order: Picture1 is the sixth entry, the stable hands. A new kind
    // must be added at the same place in all of them.
    const char* pictures[] = {"Picture3", "Picture4",  "Picture5",  "Picture6",  "Picture7",  "Picture1", "Picture8",
                              "Picture9", "Picture10", "Picture11", "Picture12", "Picture15", "Picture16"};
    // The last entry is null because the practice track has no number to show; bind() tests the
    // pointer before it writes a count.
    const char* numbers[] = {"lblnumstables", "lblnumequip",   "lblnumstorage", "lblnumlargeshed", "lblnumsmallshed",
                             "lblnumhands",   "lblnumsulky1",  "lblnumsulky2",  "lblnumsulky3",    "lblnumsulky4",
                             "lblnumsulky5",  "lblnumtrailers", nullptr};
    const char* tips[] = {"Stables",          "Equipment Barns", "Storage Barns", "Large Sheds", "Small Sheds",
                          "Stable Hands",     "Slider",          "Aero Glider",   "The Stealth Rider",
                          "Training Buggy",   "Sulky Parts",     "Horse Trailer", "Practice Track"};
    // The tables above must have facilitycount entries, as nothing else limits the index.
    for (int f = 0; f < facilitycount; ++f) {
        QLabel* pic = namedlabel(pictures[f]);
        pic->setPixmap(facilityicon(static_cast<Facility>(f)));
        pic->setFixedSize(iconwidth, iconheight);
        pic->setToolTip(tips[f]);
        facilitypicture[static_cast<std::size_t>(f)] = pic;
        if (numbers[f]) {
            // The number sits in the picture's corner, as a label inside the picture box.
            auto* n = new QLabel(pic);
            n->setObjectName(numbers[f]);
            n->setStyleSheet(QString("QLabel { color: %1; background: %2; border-radius: 3px; padding: 0px 3px;"
                                     " font-weight: bold; font-size: %3px; }")
                                 .arg(css(colours::bright), css(colours::rosette))
                                 .arg(look.px(11)));
            // With a size of 22 by 14 the number ends one pixel inside the right and lower edges:
            // iconwidth - 23 + 22 is iconwidth - 1.
            n->move(iconwidth - 23, iconheight - 15);
            n->resize(22, 14);
            n->setAlignment(Qt::AlignCenter);
            facilitynumber[static_cast<std::size_t>(f)] = n;
        }
        // Five pictures a row below the heading in row 0. The eighth, f = 7, goes to row 1 + 7 / 5
        // = 2 and column 7 % 5 = 2.
        og->addWidget(pic, 1 + f / 5, f % 5);
    }
    // The named members are second pointers to the same labels, so the numbers here must follow
    // the tables above.
    Picture3 = facilitypicture[0], Picture4 = facilitypicture[1], Picture5 = facilitypicture[2];
    Picture6 = facilitypicture[3], Picture7 = facilitypicture[4], Picture1 = facilitypicture[5];
    Picture8 = facilitypicture[6], Picture9 = facilitypicture[7], Picture10 = facilitypicture[8];
    Picture11 = facilitypicture[9], Picture12 = facilitypicture[10], Picture15 = facilitypicture[11];
    Picture16 = facilitypicture[12];
    lblnumstables = facilitynumber[0], lblnumequip = facilitynumber[1], lblnumstorage = facilitynumber[2];
    lblnumlargeshed = facilitynumber[3], lblnumsmallshed = facilitynumber[4], lblnumhands = facilitynumber[5];
    lblnumsulky1 = facilitynumber[6], lblnumsulky2 = facilitynumber[7], lblnumsulky3 = facilitynumber[8];
    lblnumsulky4 = facilitynumber[9], lblnumsulky5 = facilitynumber[10], lblnumtrailers = facilitynumber[11];
    // The table keeps its size when the stable owns little.
    for (int c = 0; c < 5; ++c) og->setColumnMinimumWidth(c, iconwidth);
    // Thirteen kinds at five a row fill rows 1 to 3; a sixteenth kind would need a fourth row
    // here, and the stretch below moved down.
    for (int r = 1; r <= 3; ++r) og->setRowMinimumHeight(r, iconheight);
    og->setRowStretch(4, 1);
    top->addWidget(owned);
    top->addStretch(1);

    // The retired horses, where the day view comes once "Schedule" is chosen.
    RetiredHeading = headinglabel(look, "", "RETIRED HORSES");
    // This list and the day view share the right side of the window. Both are built now, and
    // bindday() chooses what is visible from ys_.
    List4 = fixedlist(look, "List4", 11);
    List4->setFixedWidth(190);
    right->addWidget(RetiredHeading);
    right->addWidget(List4, 1);
    connect(List4, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List4_DblClick(List4->row(item)); });

    auto* nav = new QHBoxLayout;
    Label2 = linklabel(look, "Label2", "Previous Day");
    Label3 = linklabel(look, "Label3", "Next Day");
    Label7 = namedlabel("Label7");
    Label7->setStyleSheet(look.text(colours::bright, 15, true));
    schedulewho = namedlabel("schedulewho");
    schedulewho->setStyleSheet(look.text(colours::notice, 0, true));
    Label6 = namedlabel("Label6", scheduleprompt);
    Label6->setStyleSheet(look.value());
    nav->addWidget(Label2);
    nav->addWidget(Label3);
    nav->addSpacing(10);
    nav->addWidget(Label7);
    nav->addSpacing(10);
    nav->addWidget(schedulewho);
    nav->addStretch(1);
    nav->addWidget(Label6);
    right->addLayout(nav);
    connect(Label2, &ClickLabel::clicked, this, &frmYourStable::Label2_Click);
    connect(Label3, &ClickLabel::clicked, this, &frmYourStable::Label3_Click);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // Twelve races in two bands of six. A title takes an even grid row and its list the row below:
    // race index 8 goes to column 2, with its title in row 2 and its list in row 3.
    for (int i = 0; i < 12; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Race[k] = namedlabel("Race");
        // The shared name given above is replaced by a numbered one that counts from 0, the same
        // index that List1_Click() receives.
        Race[k]->setObjectName(QString("Race_%1").arg(i));
        Race[k]->setWordWrap(true);
        // The background and padding are put in place of the closing " }" of the theme's style
        // text. If that text ended differently, the replacement would find nothing and both would
        // be lost without notice.
        Race[k]->setStyleSheet(look.text(colours::pale, 11, true).replace(" }", " background: " + css(colours::band) + "; padding: 2px; }"));
        Race[k]->setFixedHeight(30);
        Race[k]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // The bytes from qPrintable() live only until this statement ends, so fixedlist() must be
        // done with the name by then.
        auto* list = fixedlist(look, qPrintable(QString("List1_%1").arg(i)), 11);
        // The height is fixed for ten rows because the scroll bars are switched off below.
        list->setFixedHeight(listheight(list, 10));
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        List1[k] = list;
        // The index and the list pointer are captured by value, as both variables end with this
        // pass of the loop.
        connect(list, &QListWidget::itemClicked, this,
                [this, i, list](QListWidgetItem* item) { List1_Click(i, list->row(item)); });
        grid->addWidget(Race[k], (i / 6) * 2, i % 6);
        grid->addWidget(list, (i / 6) * 2 + 1, i % 6);
    }
    right->addLayout(grid);
    right->addStretch(0);
}

// Reads the whole state and then redraws everything; the bind methods need a loaded ys_.
void frmYourStable::load() {
    guarded(ctx_, [this] {
        loadyourstable(ys_);
        bind();
    });
}

void frmYourStable::setmenu(QAction* action, StableMenu item) { action->setEnabled(stablemenuenabled(ys_, item)); }

// Copies all of ys_ to the window. It changes nothing in ys_, so it can be repeated at will.
void frmYourStable::bind() {
    setmenu(Hiretrainer, StableMenu::Hiretrainer);
    setmenu(Hirejockey, StableMenu::Hirejockey);
    setmenu(Hirehands, StableMenu::Hirehands);
    setmenu(purchaseequipment, StableMenu::purchaseequipment);
    setmenu(purchasestable, StableMenu::purchasestable);
    setmenu(purchasefeed, StableMenu::purchasefeed);
    setmenu(horsesell, StableMenu::horsesell);
    setmenu(horsebreed, StableMenu::horsebreed);
    setmenu(mnuCastrate, StableMenu::mnuCastrate);
    setmenu(Profitsheet, StableMenu::Profitsheet);
    setmenu(mnuNewspaper, StableMenu::mnuNewspaper);
    setmenu(mnuStablehistory, StableMenu::mnuStablehistory);

    Label14->setText(shown(ys_.Label14));
    // The list is emptied first, or a second load would add the horses twice. Its rows must stay
    // in the order of ys_.List2, because the click handlers use the row as an index into it.
    List2->clear();
    for (const HorseRow& r : ys_.List2) List2->addItem(shown(r.text));
    List4->clear();
    // The same rule ties these rows to ys_.List4, which List4_DblClick() reads by row.
    for (const HorseRow& r : ys_.List4) List4->addItem(shown(r.text));
    lblTrainer->setText(shown(ys_.lblTrainer));
    lblJockey->setText(shown(ys_.lblJockey));
    lblmoney->setText(shown(ys_.lblmoney));
    // A building bought past the cash leaves the stable owing.
    const bool owing = ys_.world.stables.size() > 1 && ys_.world.stables[1].cash < 0;
    // Set on every bind, since the cash may have crossed zero either way: -1 is owing and 0 is
    // not. The size test before it keeps index 1 from being read in a shorter list.
    lblmoney->setStyleSheet(Theme(smallestroom, screenarea(ctx_)).money(owing, 15));
    lblfeed->setText(shown(ys_.lblfeed));
    lblvitamin->setText(shown(ys_.lblvitamin));
    lblsupplies->setText(shown(ys_.lblsupplies));
    lblhorsecapacity->setText(shown(ys_.lblhorsecapacity));
    lblequipmentcapacity->setText(shown(ys_.lblequipmentcapacity));
    lblfeedcapacity->setText(shown(ys_.lblfeedcapacity));
    for (std::size_t f = 0; f < facilitypicture.size(); ++f) {
        facilitypicture[f]->setVisible(ys_.facilities[f].picture);
        // Null for a kind without a number label.
        if (QLabel* n = facilitynumber[f]) {
            n->setText(shown(ys_.facilities[f].count));
            n->setVisible(ys_.facilities[f].number);
        }
    }
    std::array<QAction*, 4> items{Basic, Standard, Superior, Supreme};
    // The ticked treatment counts from 1, so a value of 3 ticks items[2], "Superior". A value
    // outside 1 to 4 leaves all four without a tick.
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->setChecked(ys_.ticked == static_cast<int>(i) + 1);
    // A menu in the bar is shown or hidden through its action; setVisible() on the menu itself
    // would act on the popup.
    Stabletreatment->menuAction()->setVisible(ys_.Stabletreatment);
    bindpick();
    bindday();
}

// Redraws what follows from the picked horse. Besides bind(), a click in List2 and a successful
// entry in a race call it.
void frmYourStable::bindpick() {
    const PickedFigures& f = ys_.figures;
    setfigures(f);
    Label21->setText(shown(f.Label21));
    Label23->setText(shown(f.Label23));
    lblgait->setText(shown(f.lblgait));
    lblscheduled->setText(shown(f.lblscheduled));
    Label25->setVisible(ys_.Label25);
    // This item takes its state from a flag in ys_, unlike the two below, which go through
    // stablemenuenabled().
    mnuRetire->setEnabled(ys_.mnuRetire);
    // "Horse History" and "Time Horse" act on the picked horse, so they are refreshed here with
    // every pick and not in bind() itself.
    setmenu(History, StableMenu::History);
    setmenu(mnuTimeHorse, StableMenu::mnuTimeHorse);
    schedulewho->setText(shown(ys_.schedulewho));
}

// Redraws the schedule and switches between it and the retired horses. The texts and rows are
// filled even when the day view is hidden, so showing it later finds them in place.
void frmYourStable::bindday() {
    for (std::size_t k = 0; k < 12; ++k) {
        Race[k]->setText(shown(ys_.Race[k]));
        List1[k]->clear();
        for (const HorseRow& r : ys_.List1[k]) List1[k]->addItem(shown(r.text));
        Race[k]->setVisible(ys_.dayview);
        List1[k]->setVisible(ys_.dayview);
    }
    // The list is typed as QWidget* because it mixes link labels with plain ones.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Label6, Label7, schedulewho})
        w->setVisible(ys_.dayview);
    Label7->setText(shown(ys_.Label7));
    schedulewho->setText(shown(ys_.schedulewho));
    // The retired list follows a flag of its own and not the opposite of dayview, so the stable
    // functions must keep the two in step.
    List4->setVisible(ys_.List4visible);
    RetiredHeading->setVisible(ys_.List4visible);
}

void frmYourStable::List2_Click(int row) {
    guarded(ctx_, [this, row] {
        // pickhorse() stores the pick and its figures in ys_. Redrawing that part alone leaves
        // List2 unfilled, so the player's selection in it stays.
        pickhorse(ys_, row);
        bindpick();
    });
}

// The owner's horse cards take the stable window's place.
void frmYourStable::List2_DblClick(int row) {
    // QListWidget gives -1 for an item it does not hold; such a row, or one past the stored list,
    // is ignored.
    if (row < 0 || static_cast<std::size_t>(row) >= ys_.List2.size()) return;
    const HorseRow& r = ys_.List2[static_cast<std::size_t>(row)];
    openhorsechanges(ctx_, this, r.text, r.record);
}

// Works as List2_DblClick() does, but reads the retired rows and opens the cards for retired
// horses.
void frmYourStable::List4_DblClick(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= ys_.List4.size()) return;
    const HorseRow& r = ys_.List4[static_cast<std::size_t>(row)];
    openretiredchanges(ctx_, this, r.text, r.record);
}

void frmYourStable::mnuTimeHorse_Click() {
    if (!stablemenuenabled(ys_, StableMenu::mnuTimeHorse)) return;
    const int record = pickedrecord(ys_);
    // A record of 0 means there is no horse to time. The test must come before the next line,
    // which uses ys_.picked as an index.
    if (record == 0) return;
    opentesttime(ctx_, this, ys_.List2[static_cast<std::size_t>(ys_.picked)].text, record);
}

// The index is the race, 0 to 11, and the row is the line clicked in its list.
void frmYourStable::List1_Click(int index, int row) {
    guarded(ctx_, [this, index, row] {
        // When handentry() reports no change, the window is left as it is. Otherwise both the day
        // and the horse's figures are redrawn, since the entry shows in both.
        if (!handentry(ys_, ctx_.dialogs, index, row, handentryday(ys_))) return;
        bindday();
        bindpick();
    });
}

void frmYourStable::Label2_Click() {
    guarded(ctx_, [this] {
        // The sign is the direction: -1 goes a day back here and +1 a day forward in
        // Label3_Click(). browseday() settles the day, and bindday() shows whatever it left in
        // ys_.
        browseday(ys_, -1);
        bindday();
    });
}

void frmYourStable::Label3_Click() {
    guarded(ctx_, [this] {
        browseday(ys_, +1);
        bindday();
    });
}

void frmYourStable::horseschedule_Click() {
    // Changes the flags in ys_; the switch to the day view becomes visible through bindday().
    showschedule(ys_);
    bindday();
}

// Retires nobody yet: it lets showretire() update ys_ and then shows the link if the flag allows.
// The retirement itself waits for a click on that link.
void frmYourStable::mnuRetire_Click() {
    showretire(ys_);
    Label25->setVisible(ys_.Label25);
}

void frmYourStable::Label25_Click() {
    bool retired = false;
    // The result is carried out by reference so that the window change happens after guarded() has
    // returned. It stays false if the horse was not retired, and the stable then remains open.
    guarded(ctx_, [this, &retired] { retired = retirehorse(ys_, ctx_.dialogs); });
    // The stable window is opened anew, so its lists are not patched here.
    if (retired && !ctx_.ended) openyourstable(ctx_, this);
}

void frmYourStable::treatment_Click(int treatment) {
    choosetreatment(ys_, treatment);
    std::array<QAction*, 4> items{Basic, Standard, Superior, Supreme};
    // Qt flips the tick of a checkable item before the handler runs. Choosing the current
    // treatment again would clear its tick, so all four are set once more from ys_.ticked.
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->setChecked(ys_.ticked == static_cast<int>(i) + 1);
}

void frmYourStable::ExitStable_Click() {
    // Saving comes first, because opening the hub takes this window's place and ys_ goes with the
    // window.
    guarded(ctx_, [this] { saveyourstable(ys_); });
    // If the game ended during the save, the hub is not opened.
    if (ctx_.ended) return;
    openwindow<Kestmoor>(ctx_, this);
}

void frmYourStable::Profitsheet_Click() {
    if (!stablemenuenabled(ys_, StableMenu::Profitsheet)) return;
    // This window is the sheet's parent and is hidden, not replaced, so ys_ with its pick and day
    // is kept meanwhile. The sheet deletes itself when closed.
    auto* sheet = new frmProfitSheet(ctx_, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->load();
    showwindow(ctx_, sheet);
    hide();
}

void frmYourStable::History_Click() {
    if (!stablemenuenabled(ys_, StableMenu::History)) return;
    const int record = pickedrecord(ys_);
    // No horse is picked, so there is no valid row in ys_.picked to read below.
    if (record == 0) return;
    // The card's opener hands the name over in pass.dat.
    openhorsecard(ctx_, this, ys_.List2[static_cast<std::size_t>(ys_.picked)].text, record);
}

void frmYourStable::help_Click(int item) {
    // The number is used as an index from 0, so anything outside stablehelp is dropped without a
    // message.
    if (item < 0 || item >= static_cast<int>(stablehelp.size())) return;
    ctx_.dialogs.message(stablehelp[static_cast<std::size_t>(item)].message);
}

}  // namespace trevalon::ui
