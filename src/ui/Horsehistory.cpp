#include "ui/Horsehistory.hpp"

#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

QPointer<Horsehistory> opencard;

}  // namespace

Horsehistory::Horsehistory(GameContext& ctx)
    : QWidget(nullptr, Qt::Window), CardControls(ctx, horsecardlastyear) {
    setObjectName("Horsehistory");
    setWindowTitle("View Horses History");
    // A fixed border without minimise or maximise buttons, and no place in the task bar.
    setWindowFlags(Qt::Window | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    // The one card of the game: a horse handed over while it is open fills it afresh.
    opencard = this;
}

void Horsehistory::build() {
    QWidget* back = overcardback(this);
    auto* page = new QVBoxLayout(back);
    page->setContentsMargins(14, 8, 14, 8);
    page->setSpacing(6);

    Label7 = namedlabel("Label7");
    Label7->setText("Stable Will Auction This Horse");
    Label7->setStyleSheet(Theme().text(colours::alert, 0, true));
    buildcardtop(page, "Label13", "Label10", "Label9", {Label7});
    buildcardfoot(page, this);
    connect(Command2, &QPushButton::clicked, this, &Horsehistory::Command2_Click);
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

void Horsehistory::closeEvent(QCloseEvent* event) {
    if (opencard == this) opencard = nullptr;
    QWidget::closeEvent(event);
}

}  // namespace trevalon::ui
