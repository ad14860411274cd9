/*
 * Lays out the staff window as twelve lists side by side and passes its clicks on to the list of
 * trainers or drivers. StaffWindow owns the controls and reaches the data only through sortby(),
 * nextpage(), hire() and page(), which StaffListWindow answers from its own list_. A click changes
 * that list first and then copies page() into the widgets, column by column. buttons(), lists(),
 * page() and StaffColumn must therefore all keep the same column order. The constructor leaves the
 * lists empty, and load() fills them.
 */
#include "ui/staffwindow.hpp"

#include "ui/listcolumns.hpp"
#include "ui/openers.hpp"
#include "ui/widgets.hpp"

#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// Room for `chars` characters of the list face and the item's padding; names line up only in
// a fixed-pitch face.
QListWidget* columnlist(const Theme& look, const char* name, int chars) {
    QListWidget* l = fixedlist(look, name, 12);
    // One character more than asked for, plus 10 pixels for the item's padding and the frame on
    // both sides: a list for 25 characters is measured as 26 zeros. The digit's width stands for
    // every character because the face is fixed in pitch.
    l->setFixedWidth(QFontMetrics(l->font()).horizontalAdvance(QString(chars + 1, QChar('0'))) + 10 +
                     2 * l->frameWidth());
    l->setMinimumHeight(look.px(120));
    // The width is worked out for text alone, so a scroll bar inside the list would cover part of
    // it.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

}  // namespace

// Must not call showpage(): page() is pure virtual here, and the derived part that holds the list
// is not built yet while this constructor runs.
StaffWindow::StaffWindow(GameContext& ctx, const StaffTexts& t, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setWindowTitle(shown(t.caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/stable_background.png");
    // page() already has a rule for push buttons; quiet(6) comes after it so that its narrower
    // side padding wins, which keeps the twelve headings slim.
    back->setStyleSheet(look.page() + look.quiet(6) + " QListWidget::item { padding: 0px 3px; }");
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(18, 10, 18, 10);
    outer->setSpacing(6);

    auto* head = new QHBoxLayout;
    auto* words = new QVBoxLayout;
    Label3 = namedlabel("Label3", shown(t.title), look.text(colours::gold, 24, true));
    Label4 = namedlabel("Label4", shown(t.blurb), look.note(colours::bright, 14));
    Label4->setWordWrap(true);
    words->addWidget(Label3);
    words->addWidget(Label4);
    head->addLayout(words, 1);
    Picture1 = new QLabel;
    Picture1->setObjectName("Picture1");
    head->addWidget(Picture1, 0, Qt::AlignTop);
    outer->addLayout(head);

    Command1 = quietbutton("Command1", shown(t.namebutton));
    Command3 = quietbutton("Command3", shown(t.employerbutton));
    const char* figurenames[] = {"cmdRaces",       "cmdWins",        "cmdPlace",       "cmdShow",
                                 "cmdPrizeMoney",  "cmdCareerRaces", "cmdCareerWins",  "cmdCareerPlace",
                                 "cmdCareerShow",  "cmdCareerPrizeMoney"};
    // Runs parallel to the names above and to stafffigurebuttons: entry k of all three belongs to
    // the same button. A new figure has to go in at the same place in each, and the count of 10
    // below has to follow.
    QPushButton** figurebuttons[] = {&cmdRaces,       &cmdWins,        &cmdPlace,       &cmdShow,
                                     &cmdPrizeMoney,  &cmdCareerRaces, &cmdCareerWins,  &cmdCareerPlace,
                                     &cmdCareerShow,  &cmdCareerPrizeMoney};
    for (std::size_t k = 0; k < 10; ++k) *figurebuttons[k] = quietbutton(figurenames[k], shown(stafffigurebuttons[k]));

    lstjockey = columnlist(look, "lstjockey", 25);
    lstStable = columnlist(look, "lstStable", 25);
    lstraces = columnlist(look, "lstraces", 4);
    lstwins = columnlist(look, "lstwins", 4);
    lstplace = columnlist(look, "lstplace", 4);
    lstshow = columnlist(look, "lstshow", 4);
    lstprizemoney = columnlist(look, "lstprizemoney", 11);
    lstcareerraces = columnlist(look, "lstcareerraces", 5);
    lstcareerwins = columnlist(look, "lstcareerwins", 5);
    lstcareerplace = columnlist(look, "lstcareerplace", 5);
    lstcareershow = columnlist(look, "lstcareershow", 5);
    lstcareerprizemoney = columnlist(look, "lstcareerprizemoney", 12);

    Label1 = headinglabel(look, "Label1", shown(staffyearlabel), 15);
    Label2 = headinglabel(look, "Label2", shown(staffcareerlabel), 15);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // The year heading spans columns 2 to 6 and the career heading 7 to 11; the name and employer
    // columns, 0 and 1, have none.
    grid->addWidget(Label1, 0, 2, 1, 5, Qt::AlignHCenter);
    grid->addWidget(Label2, 0, 7, 1, 5, Qt::AlignHCenter);
    // These copy the pointers as they stand, so every button and list must have been created by
    // now.
    const auto bs = buttons();
    const auto ls = lists();
    for (int c = 0; c < staffcolumns; ++c) {
        QPushButton* b = bs[static_cast<std::size_t>(c)];
        QListWidget* l = ls[static_cast<std::size_t>(c)];
        b->setMinimumWidth(0);
        grid->addWidget(b, 1, c);
        grid->addWidget(l, 2, c);
        // `c` is captured by value, as the loop variable is gone when the click comes. The
        // position is the StaffColumn: the button at c = 2, cmdRaces, sorts by the column with
        // value 2.
        connect(b, &QPushButton::clicked, this, [this, c] { column_Click(static_cast<StaffColumn>(c)); });
    }
    // The columns are one table: one scroll bar, at the right edge, moves every column, and a
    // row picked in one is picked in all.
    linkcolumns(std::vector<QListWidget*>(ls.begin(), ls.end()));
    grid->setRowStretch(2, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(grid);
    columns->addStretch(1);
    outer->addLayout(columns, 1);
    // Each list fills its column under its heading button (the buttons take the window's style
    // only now that they are inside it).
    for (int c = 0; c < staffcolumns; ++c) {
        QListWidget* l = ls[static_cast<std::size_t>(c)];
        // Only ever widens: a list 40 wide under a button that asks for 62 becomes 62, while a
        // list wider than its button keeps its width.
        l->setFixedWidth(std::max(l->width(), bs[static_cast<std::size_t>(c)]->sizeHint().width()));
    }

    auto* foot = new QHBoxLayout;
    cmdNext40 = quietbutton("cmdNext40", shown(t.nextbutton));
    cmdHire = quietbutton("cmdHire", shown(t.hirebutton));
    // The button's own sheet overrides only the size and padding; colours and border still come
    // from the window's sheet.
    for (QPushButton* b : {cmdNext40, cmdHire}) b->setStyleSheet(QString("QPushButton { font-size: %1px; padding: %2px %3px; }").arg(look.px(15)).arg(look.px(6)).arg(look.px(18)));
    foot->addWidget(cmdNext40);
    foot->addSpacing(20);
    foot->addWidget(cmdHire);
    foot->addStretch(1);
    outer->addLayout(foot);

    connect(cmdNext40, &QPushButton::clicked, this, &StaffWindow::cmdNext40_Click);
    connect(cmdHire, &QPushButton::clicked, this, &StaffWindow::cmdHire_Click);
}

// Left to right as on the screen. An entry's index is used as its grid column and its StaffColumn,
// so the order here is more than looks.
std::array<QPushButton*, staffcolumns> StaffWindow::buttons() const {
    return {Command1,      Command3,       cmdRaces,      cmdWins,        cmdPlace,      cmdShow,
            cmdPrizeMoney, cmdCareerRaces, cmdCareerWins, cmdCareerPlace, cmdCareerShow, cmdCareerPrizeMoney};
}

// Must match buttons() entry for entry, and also the order in which page() returns its columns.
std::array<QListWidget*, staffcolumns> StaffWindow::lists() const {
    return {lstjockey,     lstStable,      lstraces,      lstwins,        lstplace,      lstshow,
            lstprizemoney, lstcareerraces, lstcareerwins, lstcareerplace, lstcareershow, lstcareerprizemoney};
}

namespace {

// Gives -1 when nothing is picked. It asks for the selection and not the current row, since a Qt
// list can have a current row that is not selected.
int selectedrow(const QListWidget* list) {
    const auto picked = list->selectedItems();
    return picked.isEmpty() ? -1 : list->row(picked.front());
}

}  // namespace

// Replaces the contents of all lists together, so that row n stays the same person across every
// column.
void StaffWindow::showpage() {
    const auto cols = page();
    const auto ls = lists();
    for (std::size_t c = 0; c < ls.size(); ++c) filllist(ls[c], cols[c]);
}

// The list is put in order before the page is read; the other way round the click would show the
// old order.
void StaffWindow::column_Click(StaffColumn column) {
    guarded(ctx_, [this, column] {
        sortby(column);
        showpage();
    });
}

void StaffWindow::cmdNext40_Click() {
    guarded(ctx_, [this] {
        nextpage();
        showpage();
    });
}

// Only a row picked in the name column hires. The new employers show at once, in the rows
// where they are, with the list left where the player had it.
void StaffWindow::cmdHire_Click() {
    // Read before the hire and the refresh, which may touch the list. With no row picked this is
    // -1, and it is still passed to hire(), which has to deal with it.
    const int row = selectedrow(lstjockey);
    guarded(ctx_, [this, row] {
        hire(row);
        const auto cols = page();
        const auto ls = lists();
        for (std::size_t c = 0; c < ls.size(); ++c) refreshlist(ls[c], cols[c]);
    });
}

// If the read throws, the assignment does not happen: list_ keeps what it held and the lists on
// the screen are not redrawn.
template <class R>
void StaffListWindow<R>::load() {
    guarded(ctx_, [this] {
        list_ = StaffList<R>::load(ctx_.folder);
        showpage();
    });
}

template <class R>
void StaffListWindow<R>::leave() {
    // The list has to finish its way out before the stable window opens. If that ended the game,
    // the next line returns and no window is opened.
    guarded(ctx_, [this] { list_.wayout(); });
    if (ctx_.ended) return;
    openyourstable(ctx_, this);
}

// The template's bodies are in this file, so both record types are instantiated here for the
// windows that use them.
template class StaffListWindow<TrainerRecord>;
template class StaffListWindow<DriverRecord>;

// ---- The windows' small pictures ----

namespace {

// A clear square of 96 x 96 pixels; the coordinates in both pictures below are plain pixels on it.
QPixmap canvas() {
    QPixmap pm(96, 96);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

// A stopwatch: the trainer's tool.
QPixmap trainerpicture() {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3a, 0x2c, 0x14), 3));
    p.setBrush(QColor(0xd8, 0xb0, 0x5a));
    p.drawRect(40, 6, 16, 10);
    p.drawEllipse(QRectF(12, 16, 72, 72));
    p.setBrush(QColor(0xfb, 0xf4, 0xe2));
    p.drawEllipse(QRectF(20, 24, 56, 56));
    p.setPen(QPen(QColor(0x2a, 0x22, 0x18), 2));
    // Twelve marks, 30 degrees apart, each drawn as if at the top and turned about the dial's
    // centre (48, 52). save() and restore() keep the turns from adding up. For i = 3 the mark is
    // turned by 90 degrees and its outer end lies at (73, 52).
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(48, 52);
        p.rotate(30.0 * i);
        p.drawLine(0, -25, 0, -21);
        p.restore();
    }
    p.setPen(QPen(QColor(0xa8, 0x24, 0x1c), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(48, 52, 64, 36);
    p.setPen(QPen(QColor(0x2a, 0x22, 0x18), 3, Qt::SolidLine, Qt::RoundCap));
    // Drawn after the red hand so that it lies on top where both start, at the centre.
    p.drawLine(48, 52, 48, 32);
    return pm;
}

// A driver's helmet with its visor.
QPixmap driverpicture() {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shell;
    shell.moveTo(14, 70);
    // The two middle points only pull the curve upwards and are not on it; the dome passes through
    // about (48, 28) halfway along.
    shell.cubicTo(10, 22, 86, 10, 84, 62);
    shell.lineTo(84, 74);
    shell.lineTo(14, 74);
    shell.closeSubpath();
    p.setPen(QPen(QColor(0x1e, 0x1a, 0x14), 3));
    p.setBrush(QColor(0x1f, 0x5a, 0x9a));
    p.drawPath(shell);
    p.setBrush(QColor(0xff, 0xd2, 0x7a));
    p.drawRect(QRectF(44, 22, 8, 52));
    p.setBrush(QColor(0x28, 0x2e, 0x36));
    // Reaches x = 90, 6 past the shell's right edge, so the visor stands out in front.
    p.drawRoundedRect(QRectF(52, 48, 38, 16), 6, 6);
    p.setBrush(QColor(0x8a, 0x6a, 0x2e));
    p.drawRect(QRectF(10, 74, 80, 6));
    return pm;
}

}  // namespace trevalon::ui
