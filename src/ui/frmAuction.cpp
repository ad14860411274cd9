/*
 * Builds the auction window, passes its menu and button clicks on to one shared Auction, auction_,
 * and copies the outcome back into the widgets. load fills auction_ from the game folder and
 * should run before the player acts. The menu actions then open in step with the auction: start,
 * advance until the rounds are used up, end. Picking a lot shows its bid and the trainer's
 * comments. List rows count from 0, while pickedlot and raisebid are given row + 1.
 */
#include "ui/frmAuction.hpp"

#include "data/text.hpp"
#include "ui/Kestmoor.hpp"
#include "ui/widgets.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// The window's own size, inside any screen of at least 1280 x 720 with a panel on it.
constexpr int windowwidth = 1160;
constexpr int windowheight = 640;
constexpr int titlebar = 40;  // the window manager's frame above the window

QLabel* auctionvalue(const Theme& look, const char* name) {
    QLabel* l = valuelabel(look, name);
    l->setMinimumWidth(look.px(150));
    return l;
}

// Sizes the list from its own font: 22 wide letters across and at least `rows` lines down. With a
// line spacing of 16 and a frame of 1, ten rows need 10 * 18 + 2 + 6 = 188 pixels.
QListWidget* lotlist(const Theme& look, const char* name, int rows) {
    QListWidget* l = fixedlist(look, name, 13);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(22, QChar('M'))));
    l->setMinimumHeight(rows * (l->fontMetrics().lineSpacing() + 2) + 2 * l->frameWidth() + 6);
    return l;
}

}  // namespace

frmAuction::frmAuction(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmAuction");
    setWindowTitle(auctioncaption);
    Start = namedmenu(menuBar(), "Start", "Action");
    Startauction = namedaction(Start, "Startauction", "Start Auction");
    mnuAdvance = namedaction(Start, "mnuAdvance", "Advance Round");
    Endauction = namedaction(Start, "Endauction", "End Auction");
    exitauction = namedaction(Start, "exitauction", "Exit Auction");
    // Startauction_Click enables the advance action, and mnuAdvance_Click enables the end action
    // after the last round.
    mnuAdvance->setEnabled(false);
    Endauction->setEnabled(false);
    connect(Startauction, &QAction::triggered, this, &frmAuction::Startauction_Click);
    connect(mnuAdvance, &QAction::triggered, this, &frmAuction::mnuAdvance_Click);
    connect(Endauction, &QAction::triggered, this, &frmAuction::Endauction_Click);
    connect(exitauction, &QAction::triggered, this, &frmAuction::exitauction_Click);
    buildcontrols();

    // A fixed size that fits the screen it opens on.
    setFixedSize(sizefor(screenarea(ctx_).size()));
}

// Takes the smaller value in each direction after setting the title bar aside. A room of 1280 x
// 720 leaves 1280 x 680, so the full 1160 x 640 fits; 1024 x 600 gives 1024 x 560.
QSize frmAuction::sizefor(const QSize& room) {
    return QSize(windowwidth, windowheight).boundedTo(room - QSize(0, titlebar));
}

// Widgets are made without a parent here; Qt gives them one when their layout is joined to the
// central widget's, and deletes them with the window.
void frmAuction::buildcontrols() {
    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/auction_background.png");
    back->setStyleSheet(look.page() + look.quiet(14));
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(16, 10, 16, 12);
    outer->setSpacing(8);

    Label6 = new QLabel;
    Label6->setObjectName("Label6");
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setStyleSheet(look.banner(colours::champion, 20));
    outer->addWidget(Label6);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);

    auto* lots = new QVBoxLayout;
    lots->addWidget(headinglabel(look, "", "Available 2 Year Olds"));
    List1 = lotlist(look, "List1", 10);
    lots->addWidget(List1, 1);
    row->addLayout(lots, 3);

    auto* held = new QVBoxLayout;
    held->addWidget(headinglabel(look, "", "Stable's Current Bids"));
    List2 = lotlist(look, "List2", 5);
    held->addWidget(List2, 1);
    held->addWidget(headinglabel(look, "", "Lost Bids On"));
    List3 = lotlist(look, "List3", 5);
    held->addWidget(List3, 1);
    row->addLayout(held, 3);

    auto* panel = panelframe();
    auto* right = new QVBoxLayout(panel);
    right->setContentsMargins(12, 10, 12, 10);
    auto* bid = new QGridLayout;
    bid->setHorizontalSpacing(10);
    bid->setVerticalSpacing(4);
    bid->addWidget(headinglabel(look, "", "Current Bid"), 0, 0);
    bid->addWidget(headinglabel(look, "", "Bidding Stable"), 0, 1);
    Label1 = auctionvalue(look, "Label1");
    Label2 = auctionvalue(look, "Label2");
    Label2->setMinimumWidth(look.px(220));
    bid->addWidget(Label1, 1, 0);
    bid->addWidget(Label2, 1, 1);
    bid->addWidget(headinglabel(look, "", "Money Available"), 2, 0);
    Label8 = auctionvalue(look, "Label8");
    bid->addWidget(Label8, 3, 0);
    right->addLayout(bid);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton("Raise Current Bid");
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Get Trainer Comments");
    Command2->setObjectName("Command2");
    for (QPushButton* b : {Command1, Command2}) {
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b);
    }
    right->addSpacing(6);
    right->addLayout(buttons);
    right->addSpacing(6);

    right->addWidget(headinglabel(look, "", "Trainer Comments"));
    auto* comments = new QGridLayout;
    comments->setHorizontalSpacing(10);
    comments->setVerticalSpacing(3);
    // Each caption is paired with the address of the member that will hold its box, so the loop
    // can set the member itself. `names` runs parallel to it: k = 2 makes the Stamina row and
    // stores its box in Label13 under that name. A new row needs an entry at the same place in
    // both arrays.
    const std::array<std::pair<const char*, QLabel**>, 11> boxes = {{{"Speed", &Label9},
                                                                     {"Acceleration", &Label11},
                                                                     {"Stamina", &Label13},
                                                                     {"Health", &Label15},
                                                                     {"Breeding", &Label17},
                                                                     {"Movement", &Label19},
                                                                     {"Gender", &Label21},
                                                                     {"Raising Stable", &Label23},
                                                                     {"Readiness", &Label25},
                                                                     {"Overall Opinion Of Horse", &Label27},
                                                                     {"Horse Gait", &Label30}}};
    const std::array<const char*, 11> names = {"Label9",  "Label11", "Label13", "Label15", "Label17", "Label19",
                                               "Label21", "Label23", "Label25", "Label27", "Label30"};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        auto* h = new QLabel(boxes[k].first);
        h->setStyleSheet(look.text(colours::muted));
        *boxes[k].second = auctionvalue(look, names[k]);
        (*boxes[k].second)->setMinimumWidth(look.px(220));
        comments->addWidget(h, static_cast<int>(k), 0);
        comments->addWidget(*boxes[k].second, static_cast<int>(k), 1);
    }
    right->addLayout(comments);
    right->addStretch(1);
    row->addWidget(panel, 4);
    outer->addLayout(row, 1);

    connect(Command1, &QPushButton::clicked, this, &frmAuction::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAuction::Command2_Click);
    // The signal carries an item, not a number, so the row is looked up before List1_Click gets
    // it.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
}

void frmAuction::load() {
    guarded(ctx_, [this] {
        auction_ = loadauction(ctx_.folder);
        bindtitle();
        resetcomments();
    });
}

void frmAuction::bindtitle() { Label6->setText(shown(auctiontitle(auction_))); }

void frmAuction::bindlists() {
    filllist(List2, auction_.List2);
    filllist(List3, auction_.List3);
    Label8->setText(QString::fromStdString(formatmoney(auction_.moneyavailable)));
    // Bids past the cash: the box says so in the warning colour.
    const Theme look(smallestroom, screenarea(ctx_));
    // The sheet is rebuilt from the plain style on each call, so the warning colour goes away once
    // the money is no longer negative. Naming Label8 in the added rule makes it more specific than
    // a plain QLabel rule, so it wins. Exactly zero keeps the plain style.
    QString sheet = look.value();
    if (auction_.moneyavailable < 0) sheet += look.money(true).replace("QLabel", "QLabel#Label8");
    Label8->setStyleSheet(sheet);
}

void frmAuction::resetcomments() {
    for (QLabel* l : {Label9, Label11, Label13, Label15, Label17, Label19, Label21, Label23, Label25, Label27})
        l->setText("?");
}

// `started` stays false unless startauction returns true, and then the menu and lists are left as
// they were. After a start, leaving by the exit action is closed off and List1 is filled, which
// happens nowhere else.
void frmAuction::Startauction_Click() {
    if (auction_.started) return;
    bool started = false;
    guarded(ctx_, [this, &started] { started = startauction(auction_, ctx_.rng, ctx_.dialogs); });
    if (!started || ctx_.ended) return;
    mnuAdvance->setEnabled(true);
    Startauction->setEnabled(false);
    exitauction->setEnabled(false);
    filllist(List1, auction_.List1);
    bindlists();
    bindtitle();
}

void frmAuction::mnuAdvance_Click() {
    if (!advanceround(auction_, ctx_.rng)) return;
    // The last round swaps the two actions, so the auction cannot be ended before its rounds are
    // used up or advanced from the menu after them.
    if (auction_.round >= auctionrounds) {
        mnuAdvance->setEnabled(false);
        Endauction->setEnabled(true);
    }
    // The round's takeovers may have outbid the player on the lot he is looking at.
    showlot(List1->currentRow());
    bindlists();
    bindtitle();
}

// With no row selected currentRow gives -1, so the sign is tested before the cast, which would
// turn -1 into a huge index. An invalid row leaves the labels unchanged.
void frmAuction::showlot(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= auction_.lots.size()) return;
    const PickedLot lot = pickedlot(auction_, row + 1);
    Label1->setText(shown(lot.Label1));
    Label2->setText(shown(lot.Label2));
}

void frmAuction::Command1_Click() {
    const int row = List1->currentRow();
    // A refused raise changes nothing on screen. An accepted one redraws both the lot's bid and
    // the lists with the money left.
    if (!raisebid(auction_, row + 1)) return;
    showlot(row);
    bindlists();
}

void frmAuction::List1_Click(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= auction_.lots.size()) return;
    // The row must be current before Command2_Click runs, because that method reads it from List1
    // and takes no argument. Resetting first leaves question marks in place if it returns early.
    List1->setCurrentRow(row);
    showlot(row);
    resetcomments();
    Command2_Click();
}

void frmAuction::Command2_Click() {
    const int row = List1->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= auction_.lots.size()) return;
    const World& w = auction_.world;
    // Entry 0 is not accepted as a trainer: with four entries in w.trainers, 1 to 3 pass.
    // Otherwise the comment boxes keep what they show.
    if (auction_.playertrainer < 1 || static_cast<std::size_t>(auction_.playertrainer) >= w.trainers.size()) return;
    // The lot's own record, not the last horse of the same name.
    const HorseRecord& h = w.horses[static_cast<std::size_t>(auction_.lots[static_cast<std::size_t>(row)].horse)];
    const LotComments c = trainercommentsonlot(h, w.trainers[static_cast<std::size_t>(auction_.playertrainer)], w);
    Label9->setText(shown(c.Label9));
    Label11->setText(shown(c.Label11));
    Label13->setText(shown(c.Label13));
    Label15->setText(shown(c.Label15));
    Label17->setText(shown(c.Label17));
    Label19->setText(shown(c.Label19));
    Label21->setText(shown(c.Label21));
    Label23->setText(shown(c.Label23));
    Label25->setText(shown(c.Label25));
    Label27->setText(shown(c.Label27));
    Label30->setText(shown(c.Label30));
}

void frmAuction::Endauction_Click() {
    // The method is public and can be called without the menu, so the action's state is checked
    // here too.
    if (!Endauction->isEnabled()) return;
    bool ended = false;
    guarded(ctx_, [this, &ended] { ended = endauction(auction_, ctx_.rng); });
    // The hub opens only if endauction reported success and the context has not ended meanwhile.
    if (!ended || ctx_.ended) return;
    openwindow<Kestmoor>(ctx_, this);
}

void frmAuction::exitauction_Click() {
    if (auction_.started) return;
    openwindow<Kestmoor>(ctx_, this);
}

// Once the lots are up, nothing may be left half-settled: only "End Auction" leaves.
void frmAuction::closeEvent(QCloseEvent* event) {
    // A close request is refused from the start of the auction until it has ended. An ended
    // context lets the window close even in mid-auction.
    if (auction_.started && !auction_.ended && !ctx_.ended) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// A fixed-size window stands in the middle of the screen.
void frmAuction::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    const QRect room = screenarea(ctx_);
    // Half the window's size is taken from the middle of the room. In a 1280 x 720 room at the
    // origin the centre is (639, 359), so an 1160 x 640 window goes to (59, 39).
    move(room.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace trevalon::ui
