#include "ui/Horsehistory.hpp"

#include "ui/openers.hpp"
#include "ui/postrace.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

QPointer<Horsehistory> opencard;

}  // namespace

Horsehistory::Horsehistory(GameContext& ctx) : QWidget(nullptr, Qt::Window), ctx_(ctx) {
    setObjectName("Horsehistory");
    setWindowTitle("View Horses History");
    // A fixed border without minimise or maximise buttons, and no place in the task bar.
    setWindowFlags(Qt::Window | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    // The one card of the game: a horse handed over while it is open fills it afresh.
    opencard = this;
}

void Horsehistory::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* back = new PictureBackground(":/pictures/lists_background.png");
    back->setStyleSheet(cardstyle());
    outer->addWidget(back);
    auto* page = new QVBoxLayout(back);
    page->setContentsMargins(14, 8, 14, 8);
    page->setSpacing(6);

    Label1 = namedlabel("Label1");
    page->addWidget(Label1);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* left = new QWidget;
    auto* leftv = new QVBoxLayout(left);
    leftv->setContentsMargins(0, 0, 0, 0);
    leftv->addWidget(buildidentity("Label13", "Label10", "Label9"));
    leftv->addWidget(buildagetype());
    leftv->addStretch(1);
    top->addWidget(panel(left), 3);

    auto* middle = new QWidget;
    auto* midv = new QVBoxLayout(middle);
    midv->setContentsMargins(0, 0, 0, 0);
    midv->addWidget(buildstats());
    midv->addWidget(buildschedule());
    Label7 = namedlabel("Label7");
    Label7->setText("Stable Will Auction This Horse");
    Label7->setStyleSheet(Theme().text(colours::alert, 0, true));
    midv->addWidget(Label7);
    midv->addStretch(1);
    top->addWidget(panel(middle), 3);

    auto* awards = new QWidget;
    auto* awv = new QVBoxLayout(awards);
    awv->setContentsMargins(0, 0, 0, 0);
    awv->addWidget(buildawards(), 1);
    awv->addWidget(buildbuttons());
    top->addWidget(panel(awards), 4);
    top->addWidget(panel(buildratings()), 3);
    page->addLayout(top);

    page->addWidget(panel(buildcomments()));
    page->addWidget(panel(buildhistory(this)), 1);

    connect(Command2, &QPushButton::clicked, this, &Horsehistory::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Horsehistory::Command1_Click);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(lblfather, &ClickLabel::clicked, this, &Horsehistory::lblfather_Click);
    connect(lblmother, &ClickLabel::clicked, this, &Horsehistory::lblmother_Click);
}

void Horsehistory::handover(int record) {
    handed_ = record;
    load();
}

void Horsehistory::load() {
    // The card reads on past every file it cannot read; nothing here ends the game.
    guarded(ctx_, [this] { card_ = loadhorsecard(ctx_.folder, handed_); });
    showlabels(card_.labels);
    Label7->setVisible(card_.Label7);
    showhistory(card_.history);
}

Horsehistory* Horsehistory::current(const GameContext& ctx) {
    if (opencard && &opencard->ctx_ == &ctx) return opencard;
    return nullptr;
}

void Horsehistory::Command2_Click() { load(); }

void Horsehistory::Command1_Click() {
    guarded(ctx_, [this] { showpreviousyear(ctx_.folder, card_.labels, card_.history, card_.cardname, horsecardlastyear); });
    Label1->setText(shown(card_.labels.Label1));
    lstawards->clear();
    showhistory(card_.history);
}

void Horsehistory::List1_Click(int row) {
    bool written = false;
    guarded(ctx_, [&] { written = historyrowclick(ctx_.folder, card_.history, row); });
    if (written) showpostrace(ctx_, this);
}

void Horsehistory::parent(const std::string& caption) {
    bool open = false;
    guarded(ctx_, [&] { open = parentclick(ctx_.folder, card_.cardname, caption); });
    if (open) openretiredview(ctx_, this, card_.cardname, 0);
}

void Horsehistory::lblfather_Click() { parent(card_.labels.lblfather); }
void Horsehistory::lblmother_Click() { parent(card_.labels.lblmother); }

void Horsehistory::closeEvent(QCloseEvent* event) {
    if (opencard == this) opencard = nullptr;
    QWidget::closeEvent(event);
}

}  // namespace trevalon::ui
