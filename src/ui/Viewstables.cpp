/*
 * Shows one StablesView, read from the game folder, as a list of stables beside seven lists that
 * together form a table of horses. load() fills view_ and binds it; a click on a stable passes
 * view_ and the line to showstable, after which bindstable() rewrites the horse columns and the
 * three value labels from it. Row numbers are the only link between lists and data, so each list
 * must keep the order of the vector it was filled from. The constructor only builds the controls,
 * so load() must run before there is anything to show.
 */
#include "ui/Viewstables.hpp"

#include "ui/Kestmoor.hpp"
#include "ui/listcolumns.hpp"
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

// Bold is spliced into the sheet from look.note() by replacing its closing " }". If that text ever
// ends its rule differently, replace() finds nothing and the label silently keeps its normal
// weight.
QLabel* stablevalue(const Theme& look, const char* name) {
    QLabel* l = namedlabel(name, {}, look.note(colours::bright).replace(" }", " font-weight: bold; }"));
    // Half the width of 26 capital Ms plus scaled padding: with an M of 12 pixels, 26 * 12 / 2 =
    // 156 before the padding.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(26, QChar('M'))) / 2 + look.px(16));
    return l;
}

// A column as wide as its longest text; the names' columns may grow with the window.
QListWidget* column(const Theme& look, const char* name, int chars, bool grows = false) {
    QListWidget* l = fixedlist(look, name, 12);
    // A bar under one column alone would shorten its viewport and put its rows out of step with
    // the others.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One character of slack plus 24 pixels: with 8-pixel digits, chars = 5 gives 6 * 8 + 24 = 72.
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

// The order must match the cells in bindstable(): the age list, List8, comes second despite its
// number.
std::vector<QListWidget*> Viewstables::horselists() const { return {List2, List8, List3, List4, List5, List6, List7}; }

void Viewstables::build() {
    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/lists_background.png");
    back->setStyleSheet(look.page());
    setCentralWidget(back);
    auto* grid = new QGridLayout(back);
    grid->setContentsMargins(18, 12, 18, 12);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    Label2 = headinglabel(look, "Label2", "Stables", 14);
    List1 = column(look, "List1", 25, true);
    Label1 = headinglabel(look, "Label1", "Horses Owned", 14);
    List2 = column(look, "List2", 20, true);
    Label11 = headinglabel(look, "Label11", "Age", 14);
    List8 = column(look, "List8", 5);
    Label3 = headinglabel(look, "Label3", "Races", 14);
    List3 = column(look, "List3", 5);
    Label4 = headinglabel(look, "Label4", "1st", 14);
    List4 = column(look, "List4", 5);
    Label5 = headinglabel(look, "Label5", "2nd", 14);
    List5 = column(look, "List5", 5);
    Label6 = headinglabel(look, "Label6", "3rd", 14);
    List6 = column(look, "List6", 5);
    Label7 = headinglabel(look, "Label7", "Prize", 14);
    List7 = column(look, "List7", 12);
    Label15 = headinglabel(look, "Label15", "Current Year", 14);
    Label15->setAlignment(Qt::AlignHCenter);

    // Row 0: "Current Year" over the year's columns; row 1: the headings; row 2: the lists.
    grid->addWidget(Label15, 0, 3, 1, 5);
    // The two arrays pair up by index, and the index is also the grid column, so a new column
    // needs an entry in both and a new loop bound.
    QLabel* heads[] = {Label2, Label1, Label11, Label3, Label4, Label5, Label6, Label7};
    QListWidget* lists[] = {List1, List2, List8, List3, List4, List5, List6, List7};
    for (int c = 0; c < 8; ++c) {
        grid->addWidget(heads[c], 1, c);
        grid->addWidget(lists[c], 2, c);
    }
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    // Column 8 holds no widget; its stretch leaves blank room on the right, shared 2:3:2 with the
    // stables and the names.
    grid->setColumnStretch(8, 2);
    grid->setRowStretch(2, 1);

    // Under the stables: the chosen stable's money, driver and trainer.
    auto* below = new QVBoxLayout;
    below->setSpacing(3);
    Label9 = headinglabel(look, "Label9", "Money", 14);
    Label8 = stablevalue(look, "Label8");
    Label12 = headinglabel(look, "Label12", "Stables Driver", 14);
    Label10 = stablevalue(look, "Label10");
    Label13 = headinglabel(look, "Label13", "Stables Trainer", 14);
    Label14 = stablevalue(look, "Label14");
    for (QLabel* l : {Label9, Label8, Label12, Label10, Label13, Label14}) below->addWidget(l);
    grid->addLayout(below, 3, 0);

    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    // The horse columns are one table: they scroll together and a click on any of them picks
    // the line in all; only a click on the name opens the card.
    linkcolumns(horselists(), List2);
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
}

void Viewstables::load() {
    guarded(ctx_, [this] {
        // If the read throws, the assignment never happens, so view_ and the lists keep what they
        // had.
        view_ = loadstablesview(ctx_.folder);
        filllist(List1, view_.List1);
        bindstable();
    });
}

void Viewstables::bindstable() {
    // Another stable's horses start at their first row.
    std::array<std::vector<std::string>, 7> cols;
    // Turns rows into columns. Each horse adds one entry to every column, so an index means the
    // same horse in all seven; with no rows, each column is passed on empty.
    for (const StableHorseRow& r : view_.rows) {
        const std::string* cells[] = {&r.name, &r.age, &r.races, &r.wins, &r.places, &r.shows, &r.prize};
        for (std::size_t c = 0; c < cols.size(); ++c) cols[c].push_back(*cells[c]);
    }
    QListWidget* lists[] = {List2, List8, List3, List4, List5, List6, List7};
    for (std::size_t c = 0; c < cols.size(); ++c) filllist(lists[c], cols[c]);
    Label8->setText(shown(view_.Label8));
    Label10->setText(shown(view_.Label10));
    Label14->setText(shown(view_.Label14));
}

void Viewstables::List1_Click(int line) {
    // Must come before bindstable(), which reads nothing but view_. List1 is not refilled, so the
    // clicked line stays picked.
    showstable(view_, line);
    bindstable();
}

void Viewstables::List2_Click(int line) {
    const StableHorseRow* row = stablehorse(view_, line);
    // Null means the line has no horse, and the click then does nothing.
    if (!row) return;
    openhorsecard(ctx_, this, row->name, row->record);
}

void Viewstables::Yourstable_Click() { openyourstable(ctx_, this); }

void Viewstables::Mainmenu_Click() { openwindow<Kestmoor>(ctx_, this); }

}  // namespace trevalon::ui
