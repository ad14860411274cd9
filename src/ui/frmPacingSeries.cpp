/*
 * Shows the series standings as three pairs of points and name lists, with the player's horses in
 * a column beside them. load fills standings_ from the game folder, and bind copies it into the
 * widgets; Label13 changes standings_ in place and binds again. A click on a name goes through
 * seriesclick, and a horse it returns is passed to opencard. Rows are looked up in standings_, so
 * lists and standings must always change together.
 */
#include "ui/frmPacingSeries.hpp"

#include "ui/Kestmoor.hpp"
#include "ui/openers.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// Label1's lines end in a carriage return alone; a label breaks lines at line feeds.
QString labellines(const std::string& text) {
    QString s = shown(text);
    // Each carriage return becomes one line break, so "A\rB" takes two lines; a text with "\r\n"
    // would gain an empty line between them.
    s.replace('\r', '\n');
    return s;
}

}  // namespace

frmPacingSeries::frmPacingSeries(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmPacingSeries");
    setWindowTitle("Pacing Series Leaders");
    mnuMain = menuBar()->addMenu("Main");
    mnuMain->setObjectName("mnuMain");
    Returntomain = mnuMain->addAction("Return");
    Returntomain->setObjectName("Returntomain");
    mnuInfo = menuBar()->addAction("Series Info");
    mnuInfo->setObjectName("mnuInfo");
    connect(Returntomain, &QAction::triggered, this, &frmPacingSeries::Returntomain_Click);
    connect(mnuInfo, &QAction::triggered, this, &frmPacingSeries::mnuInfo_Click);

    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/lists_background.png");
    setCentralWidget(back);
    auto* outer = new QHBoxLayout(back);
    outer->setContentsMargins(16, 10, 16, 10);
    outer->setSpacing(16);

    // Three tables of points and names, and the player's horses: about 4 x 26 characters across.
    const QFont font = listfont({4, 20, 4, 20, 4, 20, 44}, screenwidth(ctx) - 2 * 16 - 3 * 16 - 40, 11);
    // Describes one age group. The double pointers hold the addresses of the window's members, so
    // the loop below can create a widget and store it in the right member.
    struct Group {
        QLabel** title;
        const char* titlename;
        std::string titletext;
        QLabel** age;
        const char* agename;
        const char* agetext;
        QLabel** pts;
        const char* ptsname;
        QListWidget** points;
        const char* pointsname;
        QListWidget** names;
        const char* namesname;
        int table;
    };
    // Each names list is paired with its points list here: List4, List6 and List5 belong to tables
    // 2, 3 and 4. bind has to keep the same pairing, or points would stand beside the wrong
    // horses.
    Group groups[] = {
        {&Label2, "Label2", standings_.Label2, &Label8, "Label8", "2 Year Olds", &Label5, "Label5", &List4, "List4",
         &lst2yearolds, "lst2yearolds", 2},
        {&Label3, "Label3", standings_.Label3, &Label10, "Label10", "3 Year Olds", &Label6, "Label6", &List6, "List6",
         &lst3yearolds, "lst3yearolds", 3},
        {&Label4, "Label4", standings_.Label4, &Label9, "Label9", "4+ Year Olds", &Label7, "Label7", &List5, "List5",
         &lst4yearolds, "lst4yearolds", 4},
    };
    for (Group& g : groups) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(2);
        *g.title = listheading(g.titlename, g.titletext, 17);
        *g.age = listheading(g.agename, g.agetext);
        *g.pts = listheading(g.ptsname, "Pts", 13);
        *g.points = columnlist(g.pointsname, 4, font);
        *g.names = columnlist(g.namesname, 20, font);
        grid->addWidget(*g.title, 0, 0, 1, 2, Qt::AlignHCenter);
        grid->addWidget(*g.age, 1, 0, 1, 2, Qt::AlignHCenter);
        grid->addWidget(*g.pts, 2, 0);
        grid->addWidget(*g.points, 3, 0);
        grid->addWidget(*g.names, 3, 1);
        grid->setRowStretch(3, 1);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 4);
        // Joins the two lists, which together form one table and must stay level row by row.
        linkcolumns({*g.points, *g.names});
        // The handler runs long after groups has gone, so it captures copies of the list pointer
        // and table number instead of a reference to g.
        QListWidget* names = *g.names;
        const int table = g.table;
        connect(names, &QListWidget::itemClicked, this,
                [this, names, table](QListWidgetItem* item) { table_Click(table, names->row(item)); });
        // Spare width is shared 3 : 3 : 3 : 5, so the side column gets 5 of 14 parts.
        outer->addLayout(grid, 3);
    }

    auto* side = new QVBoxLayout;
    Label13 = linklabel(look, "Label13", "Switch to Trotters", 15);
    connect(Label13, &ClickLabel::clicked, this, &frmPacingSeries::Label13_Click);
    Label12 = listheading("Label12", "Stable Horses/Points");
    List7 = columnlist("List7", 44, font);
    Label1 = listheading("Label1", "", 13);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(look.banner(colours::bright, 13));
    side->addWidget(Label13, 0, Qt::AlignHCenter);
    side->addSpacing(8);
    side->addWidget(Label12);
    side->addWidget(List7, 1);
    side->addWidget(Label1);
    outer->addLayout(side, 5);

    // The default opener. It is a public member, so a caller can put another in its place or empty
    // it; table_Click tests it before the call.
    opencard = [this](const HorseHandOver& h) { openhorsecard(ctx_, this, h.name20, h.record); };
}

void frmPacingSeries::load() {
    guarded(ctx_, [this] {
        standings_ = loadseriesstandings(ctx_.folder);
        bind();
    });
}

// Copies standings_ into every widget that depends on the gait, so one call after a load or a
// switch is enough. The age headings and "Pts" keep the texts from the constructor.
void frmPacingSeries::bind() {
    const SeriesStandings& s = standings_;
    Label2->setText(shown(s.Label2));
    Label3->setText(shown(s.Label3));
    Label4->setText(shown(s.Label4));
    Label13->setText(shown(s.Label13));
    filllist(lst2yearolds, s.lst2yearolds);
    filllist(List4, s.List4);
    filllist(lst3yearolds, s.lst3yearolds);
    filllist(List6, s.List6);
    filllist(lst4yearolds, s.lst4yearolds);
    filllist(List5, s.List5);
    filllist(List7, s.List7);
    Label1->setText(labellines(s.Label1));
}

void frmPacingSeries::Label13_Click() {
    guarded(ctx_, [this] {
        // Works on the standings already in memory; the game folder is not passed here.
        seriesswitch(standings_);
        bind();
    });
}

void frmPacingSeries::table_Click(int table, int line) {
    // Filled inside the guarded step and used after it, so the card opens outside that step. It
    // stays empty when seriesclick returns no horse or the step does not finish, and then nothing
    // opens.
    std::optional<HorseHandOver> horse;
    guarded(ctx_, [this, table, line, &horse] { horse = seriesclick(standings_, table, line); });
    if (horse && !ctx_.ended && opencard) opencard(*horse);
}

void frmPacingSeries::mnuInfo_Click() { ctx_.dialogs.message(seriesinfo()); }

void frmPacingSeries::Returntomain_Click() { openwindow<Kestmoor>(ctx_, this); }

}  // namespace trevalon::ui
