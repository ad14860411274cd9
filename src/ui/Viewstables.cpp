#include "ui/Viewstables.hpp"

#include "ui/Kestmoor.hpp"
#include "ui/openers.hpp"
#include "ui/widgets.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

const char* pagestyle =
    "QLabel { color: #f4efe2; }"
    "QListWidget { background: rgba(18, 26, 20, 205); color: #f4efe2; border: 1px solid #6d7d5a;"
    " font-family: monospace; }"
    "QListWidget::item:selected { background: #8a6a2e; }"
    "QScrollBar:vertical { background: rgba(18, 26, 20, 205); width: 11px; margin: 0; }"
    "QScrollBar::handle:vertical { background: #8a7a4a; min-height: 24px; border-radius: 4px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }";

QLabel* heading(const char* name, const char* text) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setStyleSheet("QLabel { color: #ffe1a0; font-weight: bold; font-size: 14px; }");
    return l;
}

QLabel* value(const char* name) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setStyleSheet("QLabel { color: #fff6dc; font-weight: bold; background: rgba(16, 24, 18, 170);"
                     " padding: 3px 8px; border-radius: 4px; }");
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(26, QChar('M'))) / 2 + 16);
    return l;
}

// A column as wide as its longest text; the names' columns may grow with the window.
QListWidget* column(const char* name, int chars, bool grows = false) {
    auto* l = new QListWidget;
    l->setObjectName(name);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int width = l->fontMetrics().horizontalAdvance(QString(chars + 1, QChar('0'))) + 24;
    if (grows)
        l->setMinimumWidth(width);
    else
        l->setFixedWidth(width);
    return l;
}

}  // namespace

Viewstables::Viewstables(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("Viewstables");
    setWindowTitle("View Stables");
    // A fixed border without the minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Go = menuBar()->addMenu("Go");
    Go->setObjectName("Go");
    Yourstable = Go->addAction("Your Stable");
    Yourstable->setObjectName("Yourstable");
    Mainmenu = Go->addAction("Main Menu");
    Mainmenu->setObjectName("Mainmenu");
    connect(Yourstable, &QAction::triggered, this, &Viewstables::Yourstable_Click);
    connect(Mainmenu, &QAction::triggered, this, &Viewstables::Mainmenu_Click);
    build();
}

std::vector<QListWidget*> Viewstables::horselists() const { return {List2, List8, List3, List4, List5, List6, List7}; }

void Viewstables::build() {
    auto* back = new PictureBackground(":/pictures/lists_background.png");
    back->setStyleSheet(pagestyle);
    setCentralWidget(back);
    auto* grid = new QGridLayout(back);
    grid->setContentsMargins(18, 12, 18, 12);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    Label2 = heading("Label2", "Stables");
    List1 = column("List1", 25, true);
    Label1 = heading("Label1", "Horses Owned");
    List2 = column("List2", 20, true);
    Label11 = heading("Label11", "Age");
    List8 = column("List8", 5);
    Label3 = heading("Label3", "Races");
    List3 = column("List3", 5);
    Label4 = heading("Label4", "1st");
    List4 = column("List4", 5);
    Label5 = heading("Label5", "2nd");
    List5 = column("List5", 5);
    Label6 = heading("Label6", "3rd");
    List6 = column("List6", 5);
    Label7 = heading("Label7", "Prize");
    List7 = column("List7", 12);
    Label15 = heading("Label15", "Current Year");
    Label15->setAlignment(Qt::AlignHCenter);

    // Row 0: "Current Year" over the year's columns; row 1: the headings; row 2: the lists.
    grid->addWidget(Label15, 0, 3, 1, 5);
    QLabel* heads[] = {Label2, Label1, Label11, Label3, Label4, Label5, Label6, Label7};
    QListWidget* lists[] = {List1, List2, List8, List3, List4, List5, List6, List7};
    for (int c = 0; c < 8; ++c) {
        grid->addWidget(heads[c], 1, c);
        grid->addWidget(lists[c], 2, c);
    }
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(8, 2);
    grid->setRowStretch(2, 1);

    // Under the stables: the chosen stable's money, driver and trainer.
    auto* below = new QVBoxLayout;
    below->setSpacing(3);
    Label9 = heading("Label9", "Money");
    Label8 = value("Label8");
    Label12 = heading("Label12", "Stables Driver");
    Label10 = value("Label10");
    Label13 = heading("Label13", "Stables Trainer");
    Label14 = value("Label14");
    for (QLabel* l : {Label9, Label8, Label12, Label10, Label13, Label14}) below->addWidget(l);
    grid->addLayout(below, 3, 0);

    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    // The horse columns are one table: they scroll together and a click on any of them picks
    // the line in all; only a click on the name opens the card.
    for (QListWidget* l : horselists()) {
        connect(l->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            for (QListWidget* other : horselists()) {
                QSignalBlocker block(other->verticalScrollBar());
                other->verticalScrollBar()->setValue(v);
            }
        });
        connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
            for (QListWidget* other : horselists()) {
                QSignalBlocker block(other);
                other->setCurrentRow(row);
            }
        });
        if (l != List2) l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
}

void Viewstables::load() {
    guarded(ctx_, [this] {
        view_ = loadstablesview(ctx_.folder);
        List1->clear();
        for (const std::string& name : view_.List1) List1->addItem(shown(name));
        bindstable();
    });
}

void Viewstables::bindstable() {
    for (QListWidget* l : horselists()) l->clear();
    for (const StableHorseRow& r : view_.rows) {
        List2->addItem(shown(r.name));
        List8->addItem(shown(r.age));
        List3->addItem(shown(r.races));
        List4->addItem(shown(r.wins));
        List5->addItem(shown(r.places));
        List6->addItem(shown(r.shows));
        List7->addItem(shown(r.prize));
    }
    Label8->setText(shown(view_.Label8));
    Label10->setText(shown(view_.Label10));
    Label14->setText(shown(view_.Label14));
}

void Viewstables::List1_Click(int line) {
    showstable(view_, line);
    bindstable();
}

void Viewstables::List2_Click(int line) {
    const StableHorseRow* row = stablehorse(view_, line);
    if (!row) return;
    openhorsecard(ctx_, this, row->name, row->record);
}

void Viewstables::Yourstable_Click() { openyourstable(ctx_, this); }

void Viewstables::Mainmenu_Click() { openwindow<Kestmoor>(ctx_, this); }

}  // namespace trevalon::ui
