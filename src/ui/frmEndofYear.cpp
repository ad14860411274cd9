/*
 * Shows the results of closing a year as ten lists in a grid, with the top stable named beside
 * them. The constructor builds the widgets from the texts a fresh view_ already holds. load then
 * runs the year end, replaces view_ with its result and copies that into the lists and the two
 * result labels. Return opens Kestmoor in place of this window.
 */
#include "ui/frmEndofYear.hpp"

#include "ui/Kestmoor.hpp"
#include "ui/theme.hpp"
#include "ui/widgets.hpp"

#include <QGridLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// The least room the year end needs at the theme's full size.
const QSize designsize(1476, 880);

// The longest row a list shows: a place and a 25-character name.
constexpr int rowchars = 30;

QLabel* heading(const Theme& look, const char* name, const std::string& text, int size = 14) {
    return headinglabel(look, name, shown(text), size);
}

// Makes one of the ten lists in a fixed-width font, with minimum sizes worked out from that font's
// metrics, so the font has to be set before they are measured.
QListWidget* moneylist(const Theme& look, const char* name) {
    auto* l = new QListWidget;
    l->setObjectName(name);
    l->setStyleSheet(look.list());
    l->setFont(look.mono(13));
    const QFontMetrics fm(l->font());
    // The smaller of the two widths wins. With characters 8 pixels wide and a frame of 1, thirty
    // need 240 + 2 + 12 = 254, so at full scale the 230 applies; a smaller font can bring the text
    // width below it.
    l->setMinimumWidth(std::min(look.px(230), fm.horizontalAdvance(QString(rowchars, 'x')) + 2 * l->frameWidth() + 12));
    // Heading and twenty rows without scrolling; the ranking of every stable scrolls.
    l->setMinimumHeight(21 * (fm.lineSpacing() + 1) + 2 * l->frameWidth() + 8);
    // A horizontal bar would take its height out of the rows reserved above.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

}  // namespace

frmEndofYear::frmEndofYear(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmEndofYear");
    setWindowTitle(shown(view_.caption));
    mnuMain = menuBar()->addMenu(shown(view_.mnuMain));
    mnuMain->setObjectName("mnuMain");
    mnuReturn = mnuMain->addAction(shown(view_.mnuReturn));
    mnuReturn->setObjectName("mnuReturn");
    connect(mnuReturn, &QAction::triggered, this, &frmEndofYear::mnuReturn_Click);

    const Theme look(designsize, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/yearend_background.png");
    back->setFont(look.face(13));
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(look.px(18), look.px(12), look.px(18), look.px(12));

    Label8 = heading(look, "Label8", view_.Label8, 22);
    outer->addWidget(Label8, 0, Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(look.px(12));
    Label10 = heading(look, "Label10", view_.Label10, 16);
    Label11 = heading(look, "Label11", view_.Label11, 16);
    // Each of the two upper headings spans three columns, over lists 0 to 2 and 3 to 5.
    grid->addWidget(Label10, 0, 0, 1, 3, Qt::AlignHCenter);
    grid->addWidget(Label11, 0, 3, 1, 3, Qt::AlignHCenter);
    Label1 = heading(look, "Label1", view_.Label1);
    Label2 = heading(look, "Label2", view_.Label2);
    Label3 = heading(look, "Label3", view_.Label3);
    Label14 = heading(look, "Label14", view_.Label14);
    Label13 = heading(look, "Label13", view_.Label13);
    Label12 = heading(look, "Label12", view_.Label12);
    lst2yearolds = moneylist(look, "lst2yearolds");
    lst3yearolds = moneylist(look, "lst3yearolds");
    lst4yearolds = moneylist(look, "lst4yearolds");
    List3 = moneylist(look, "List3");
    List2 = moneylist(look, "List2");
    List1 = moneylist(look, "List1");
    // The two arrays run in parallel, and the index is the grid column: i = 3 puts Label14 in row
    // 1 and List3 in row 2 of column 3. A change of order in one needs the same change in the
    // other.
    QLabel* tops[] = {Label1, Label2, Label3, Label14, Label13, Label12};
    QListWidget* lists[] = {lst2yearolds, lst3yearolds, lst4yearolds, List3, List2, List1};
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(tops[i], 1, i);
        grid->addWidget(lists[i], 2, i);
    }
    Label4 = heading(look, "Label4", view_.Label4);
    Label5 = heading(look, "Label5", view_.Label5);
    Label6 = heading(look, "Label6", view_.Label6);
    Label7 = heading(look, "Label7", view_.Label7);
    lsttrainers = moneylist(look, "lsttrainers");
    lstjockeys = moneylist(look, "lstjockeys");
    lststables = moneylist(look, "lststables");
    lstRank = moneylist(look, "lstRank");
    grid->addWidget(Label4, 3, 0);
    grid->addWidget(lsttrainers, 4, 0);
    grid->addWidget(Label5, 3, 1);
    grid->addWidget(lstjockeys, 4, 1);
    grid->addWidget(Label6, 3, 2);
    grid->addWidget(lststables, 4, 2);
    grid->addWidget(Label7, 3, 3);
    grid->addWidget(lstRank, 4, 3);
    // Both labels start empty because their texts are known only after the year end has run.
    Label9 = heading(look, "Label9", "", 20);
    lbltopstable = heading(look, "lbltopstable", "", 26);
    // Replaces the style sheet that heading has just set, so it must come after that call.
    lbltopstable->setStyleSheet(look.text(colours::champion, 26, true));
    auto* top = new QVBoxLayout;
    top->addStretch(1);
    top->addWidget(Label9, 0, Qt::AlignHCenter);
    top->addWidget(lbltopstable, 0, Qt::AlignHCenter);
    top->addStretch(1);
    // Takes the two columns left free beside lstRank; the stretches above and below keep the pair
    // centred in height.
    grid->addLayout(top, 4, 4, 1, 2);
    outer->addLayout(grid, 1);
}

void frmEndofYear::load() {
    guarded(ctx_, [this] {
        // This is no plain refresh: a further call of load would run the year end again, with new
        // draws from ctx_.rng. The result is stored first because the lines below read only view_.
        view_ = runyearend(ctx_.folder, ctx_.rng);
        filllist(lst2yearolds, view_.lst2yearolds);
        filllist(lst3yearolds, view_.lst3yearolds);
        filllist(lst4yearolds, view_.lst4yearolds);
        filllist(List3, view_.List3);
        filllist(List2, view_.List2);
        filllist(List1, view_.List1);
        filllist(lsttrainers, view_.lsttrainers);
        filllist(lstjockeys, view_.lstjockeys);
        filllist(lststables, view_.lststables);
        filllist(lstRank, view_.lstRank);
        Label9->setText(shown(view_.Label9));
        lbltopstable->setText(shown(view_.lbltopstable));
    });
}

void frmEndofYear::mnuReturn_Click() { openwindow<Kestmoor>(ctx_, this); }

}  // namespace trevalon::ui
