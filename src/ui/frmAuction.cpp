#include "ui/frmAuction.hpp"

#include "data/text.hpp"
#include "ui/Kestmoor.hpp"
#include "ui/widgets.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// The window's own size, inside any screen of at least 1280 x 720 with a panel on it.
constexpr int windowwidth = 1160;
constexpr int windowheight = 640;
constexpr int titlebar = 40;  // the window manager's frame above the window

const char* pagestyle =
    "QLabel { color: #f4efe2; }"
    "QListWidget { background: rgba(16, 22, 18, 235); color: #f4efe2; border: 1px solid #6d7d5a;"
    " font-family: monospace; }"
    "QListWidget::item:selected { background: #8a6a2e; color: #fff6dc; }"
    "QPushButton { color: #ffd27a; background: rgba(20, 30, 22, 220); border: 1px solid #8a7a4a;"
    " border-radius: 4px; padding: 6px 14px; font-weight: bold; }"
    "QPushButton:hover { background: rgba(60, 48, 22, 230); }"
    "QFrame#panel { background: rgba(16, 22, 18, 200); border: 1px solid #6d5d3a; border-radius: 6px; }";

QLabel* heading(const char* text) {
    auto* l = new QLabel(text);
    l->setStyleSheet("QLabel { color: #ffe1a0; font-weight: bold; }");
    return l;
}

QLabel* value(const char* name, const QString& text = {}) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setStyleSheet("QLabel { color: #fff6dc; background: rgba(10, 14, 12, 170); padding: 2px 6px;"
                     " border: 1px solid #4a4a3a; border-radius: 3px; }");
    l->setMinimumWidth(150);
    return l;
}

QListWidget* lotlist(const char* name, int rows) {
    auto* l = new QListWidget;
    l->setObjectName(name);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(22, QChar('M'))));
    l->setMinimumHeight(rows * (l->fontMetrics().lineSpacing() + 2) + 2 * l->frameWidth() + 6);
    return l;
}

void fill(QListWidget* list, const std::vector<std::string>& rows) {
    list->clear();
    for (const std::string& r : rows) list->addItem(shown(r));
}

}  // namespace

frmAuction::frmAuction(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmAuction");
    setWindowTitle(auctioncaption);
    Start = menuBar()->addMenu("Action");
    Start->setObjectName("Start");
    auto action = [this](const char* name, const char* text) {
        QAction* a = Start->addAction(text);
        a->setObjectName(name);
        return a;
    };
    Startauction = action("Startauction", "Start Auction");
    mnuAdvance = action("mnuAdvance", "Advance Round");
    Endauction = action("Endauction", "End Auction");
    exitauction = action("exitauction", "Exit Auction");
    mnuAdvance->setEnabled(false);
    Endauction->setEnabled(false);
    connect(Startauction, &QAction::triggered, this, &frmAuction::Startauction_Click);
    connect(mnuAdvance, &QAction::triggered, this, &frmAuction::mnuAdvance_Click);
    connect(Endauction, &QAction::triggered, this, &frmAuction::Endauction_Click);
    connect(exitauction, &QAction::triggered, this, &frmAuction::exitauction_Click);
    buildcontrols();

    // A fixed size that fits the screen it opens on.
    QScreen* screen = QGuiApplication::primaryScreen();
    setFixedSize(sizefor(screen ? screen->availableGeometry().size() : QSize(windowwidth, windowheight)));
}

QSize frmAuction::sizefor(const QSize& room) {
    return QSize(windowwidth, windowheight).boundedTo(room - QSize(0, titlebar));
}

void frmAuction::buildcontrols() {
    auto* back = new PictureBackground(":/pictures/auction_background.png");
    back->setStyleSheet(pagestyle);
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(16, 10, 16, 12);
    outer->setSpacing(8);

    Label6 = new QLabel;
    Label6->setObjectName("Label6");
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setStyleSheet("QLabel { color: #fff3c4; font-size: 20px; font-weight: bold;"
                          " background: rgba(16, 22, 18, 190); padding: 6px 14px; border-radius: 6px; }");
    outer->addWidget(Label6);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);

    auto* lots = new QVBoxLayout;
    lots->addWidget(heading("Available 2 Year Olds"));
    List1 = lotlist("List1", 10);
    lots->addWidget(List1, 1);
    row->addLayout(lots, 3);

    auto* held = new QVBoxLayout;
    held->addWidget(heading("Stable's Current Bids"));
    List2 = lotlist("List2", 5);
    held->addWidget(List2, 1);
    held->addWidget(heading("Lost Bids On"));
    List3 = lotlist("List3", 5);
    held->addWidget(List3, 1);
    row->addLayout(held, 3);

    auto* panel = new QFrame;
    panel->setObjectName("panel");
    auto* right = new QVBoxLayout(panel);
    right->setContentsMargins(12, 10, 12, 10);
    auto* bid = new QGridLayout;
    bid->setHorizontalSpacing(10);
    bid->setVerticalSpacing(4);
    bid->addWidget(heading("Current Bid"), 0, 0);
    bid->addWidget(heading("Bidding Stable"), 0, 1);
    Label1 = value("Label1");
    Label2 = value("Label2");
    Label2->setMinimumWidth(220);
    bid->addWidget(Label1, 1, 0);
    bid->addWidget(Label2, 1, 1);
    bid->addWidget(heading("Money Available"), 2, 0);
    Label8 = value("Label8");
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

    right->addWidget(heading("Trainer Comments"));
    auto* comments = new QGridLayout;
    comments->setHorizontalSpacing(10);
    comments->setVerticalSpacing(3);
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
        h->setStyleSheet("QLabel { color: #e8d6a8; }");
        *boxes[k].second = value(names[k]);
        (*boxes[k].second)->setMinimumWidth(220);
        comments->addWidget(h, static_cast<int>(k), 0);
        comments->addWidget(*boxes[k].second, static_cast<int>(k), 1);
    }
    right->addLayout(comments);
    right->addStretch(1);
    row->addWidget(panel, 4);
    outer->addLayout(row, 1);

    connect(Command1, &QPushButton::clicked, this, &frmAuction::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAuction::Command2_Click);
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
    fill(List2, auction_.List2);
    fill(List3, auction_.List3);
    Label8->setText(QString::fromStdString(formatmoney(auction_.moneyavailable)));
}

void frmAuction::resetcomments() {
    for (QLabel* l : {Label9, Label11, Label13, Label15, Label17, Label19, Label21, Label23, Label25, Label27})
        l->setText("?");
}

void frmAuction::Startauction_Click() {
    if (auction_.started) return;
    bool started = false;
    guarded(ctx_, [this, &started] { started = startauction(auction_, ctx_.rng, ctx_.dialogs); });
    if (!started || ctx_.ended) return;
    mnuAdvance->setEnabled(true);
    Startauction->setEnabled(false);
    exitauction->setEnabled(false);
    fill(List1, auction_.List1);
    bindlists();
    bindtitle();
}

void frmAuction::mnuAdvance_Click() {
    if (!advanceround(auction_, ctx_.rng)) return;
    if (auction_.round >= auctionrounds) {
        mnuAdvance->setEnabled(false);
        Endauction->setEnabled(true);
    }
    bindlists();
    bindtitle();
}

void frmAuction::showlot(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= auction_.lots.size()) return;
    const AuctionLot& lot = auction_.lots[static_cast<std::size_t>(row)];
    Label1->setText(QString::fromStdString(formatmoney(lot.bid)));
    Label2->setText(shown(biddername(auction_, lot.bidder)));
}

void frmAuction::Command1_Click() {
    const int row = List1->currentRow();
    if (!raisebid(auction_, row + 1)) return;
    showlot(row);
    bindlists();
}

void frmAuction::List1_Click(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= auction_.lots.size()) return;
    List1->setCurrentRow(row);
    showlot(row);
    resetcomments();
    Command2_Click();
}

void frmAuction::Command2_Click() {
    const int row = List1->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= auction_.lots.size()) return;
    const World& w = auction_.world;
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
    if (!Endauction->isEnabled()) return;
    bool ended = false;
    guarded(ctx_, [this, &ended] { ended = endauction(auction_, ctx_.rng); });
    if (!ended || ctx_.ended) return;
    openwindow<Kestmoor>(ctx_, this);
}

void frmAuction::exitauction_Click() {
    if (auction_.started) return;
    openwindow<Kestmoor>(ctx_, this);
}

// Once the lots are up, nothing may be left half-settled: only "End Auction" leaves.
void frmAuction::closeEvent(QCloseEvent* event) {
    if (auction_.started && !auction_.ended && !ctx_.ended) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// A fixed-size window stands in the middle of the screen.
void frmAuction::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        move(room.center() - QPoint(width() / 2, height() / 2));
    }
}

}  // namespace trevalon::ui
