/*
 * Shows a race chart as twelve parallel lists under a painted strip of headings. showpostrace
 * refills the window held in openchart when it belongs to the same context, or builds a new one;
 * either way load must succeed before the window is shown or raised. fill pairs the chart's
 * columns with the lists by position, so its table and lists() must keep one order. Column widths
 * come from a fixed-pitch face sized to the screen, and selectrow carries a chosen row across the
 * columns. closeEvent clears openchart, so the next request builds afresh.
 */
#include "ui/postrace.hpp"

#include "raceday/chartfiles.hpp"
#include "ui/theme.hpp"
#include "ui/widgets.hpp"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// The one chart window of the running game; asking for a chart while it is open fills it again.
QPointer<postrace> openchart;

const QColor& ink = colours::ink;
const QColor& gold = colours::gold;

// The columns line up only in a fixed-pitch face: the chart's own face where the system has
// it, else the first of the common fixed-pitch faces that is installed.
QFont chartface() {
    for (const char* family : {"Courier New", "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "Nimbus Mono PS"}) {
        QFont f(family);
        // Qt quietly substitutes another face when a family is not installed, so the family
        // actually resolved is compared with the one asked for.
        if (QFontInfo(f).family() != family) continue;
        f.setStyleHint(QFont::TypeWriter);
        return f;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// Room for the longest text each column shows: a 20-character name, a post of two digits,
// a call such as " 10 - 9 3/4oo", a finish such as " 10 - 9 3/4", a time such as "1: 55. 2".
constexpr int namechars = 20;
constexpr int postchars = 3;
constexpr int callchars = 13;
constexpr int finishchars = 11;
constexpr int timechars = 9;
constexpr int rowsshown = 10;  // a full field without scrolling
constexpr int itempad = 5;     // pixels either side of a list's text
constexpr int pagemargin = 24;
constexpr int boardmargin = 10;

// One entry a list, used only to reckon the chart's total width. build() passes the same constants
// to makelist, so a changed column must be changed in both places or the font is chosen for the
// wrong width.
constexpr int columnchars[] = {namechars, postchars, callchars, callchars, callchars, callchars, finishchars,
                               timechars, timechars, timechars, timechars, timechars};

// Each list holds its longest text and one character to spare for the style's own margins
// round an item's text.
int columnwidth(const QFontMetrics& fm, int chars) {
    // The pitch is fixed, so a run of zeros measures any text of that length. A post column of 3
    // characters at 8 pixels each takes 4 * 8 + 2 * 5 = 42 pixels.
    return fm.horizontalAdvance(QString(chars + 1, QChar('0'))) + 2 * itempad;
}

// Every line the same height, the winner's bold one too, so the columns stay level.
int rowheight(const QFontMetrics& fm) { return fm.height() + 6; }

// The largest comfortable size at which the whole chart fits across the screen.
QFont chartfont(int room) {
    QFont f = chartface();
    // Tries 11, 10.5 and so on down to 7 points and stops at the first that fits. When none does,
    // the font stays at 7 points and the chart is wider than the room.
    for (double points = 11; points >= 7; points -= 0.5) {
        f.setPointSizeF(points);
        QFontMetrics fm(f);
        // Page margin, board margin and the board's 2-pixel border on both sides: 2 * (24 + 10 +
        // 2) = 72 pixels. With 8-pixel characters the twelve columns add 143 * 8 + 12 * 10 = 1264,
        // so the chart needs 1336.
        int width = 2 * (pagemargin + boardmargin + 2);
        for (int chars : columnchars) width += columnwidth(fm, chars);
        if (width <= room) break;
    }
    return f;
}

// The game's lists, edge to edge on the board, their items padded as the columns reckon.
QString liststyle() {
    // Each arg() call fills the lowest numbered places still open, so the calls must stay in this
    // order. The side padding is the same itempad that columnwidth adds; were they to differ, text
    // would be cut or headings would stand off their figures.
    return QString("QListWidget { background: %1; alternate-background-color: %2; color: %3; border: none; outline: none; }"
                   "QListWidget::item { padding: 0px %4px; border: none; }"
                   "QListWidget::item:selected { background: %5; color: %6; }")
        .arg(css(colours::listback), css(colours::listalternate), css(colours::ink))
        .arg(itempad)
        .arg(css(colours::button), css(colours::bright));
}

}  // namespace

// ---- Column headings ----

ChartHeadings::ChartHeadings(QWidget* parent) : QWidget(parent) {}

// The column is held through a QPointer and not owned, so a heading whose column has been
// destroyed is skipped in painting.
void ChartHeadings::addheading(QWidget* column, const QString& text) { headings_.emplace_back(column, text); }

void ChartHeadings::addgroup(QWidget* first, QWidget* last, const QString& text) {
    groups_.push_back({first, last, text});
}

QSize ChartHeadings::sizeHint() const {
    QFontMetrics fm(font());
    // The height is two lines of text plus 18 pixels, the same sum build() fixes for Picture1; the
    // two should change together.
    return {200, 2 * fm.lineSpacing() + 18};
}

// The strip is not an ancestor of the columns, so both are mapped to their common window and
// subtracted. With the strip at x 36 and a column from 200 to 290 in the window, the span starts
// at 164 and is 90 wide. It covers the strip's full height; the caller cuts it to the half it
// needs.
QRect ChartHeadings::columnspan(QWidget* first, QWidget* last) const {
    QPoint a = first->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
    QPoint b = last->mapTo(window(), QPoint(last->width(), 0)) - mapTo(window(), QPoint(0, 0));
    return QRect(a.x(), 0, b.x() - a.x(), height());
}

void ChartHeadings::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, QColor(0x4a, 0x2f, 0x14));
    band.setColorAt(0.55, QColor(0x2c, 0x1c, 0x0c));
    band.setColorAt(1, QColor(0x1a, 0x12, 0x08));
    p.fillRect(rect(), band);
    p.setPen(QColor(0xb8, 0x93, 0x4a));
    p.drawLine(0, height() - 1, width(), height() - 1);

    // Group titles go in the upper half, column headings in the lower, with each group's rule on
    // the line between.
    const int half = height() / 2;
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (const Group& g : groups_) {
        if (!g.first || !g.last) continue;
        // Six pixels off either side leave a gap between the rules of neighbouring groups, so each
        // rule visibly ends with its own columns.
        QRect span = columnspan(g.first, g.last).adjusted(6, 4, -6, 0);
        span.setHeight(half - 4);
        p.setPen(gold);
        p.drawText(span, Qt::AlignHCenter | Qt::AlignVCenter, g.text);
        p.setPen(QColor(0xb8, 0x93, 0x4a, 160));
        p.drawLine(span.left(), half, span.right(), half);
    }
    p.setPen(ink);
    for (const auto& [column, text] : headings_) {
        if (!column) continue;
        QRect span = columnspan(column, column);
        // Written where the column's text starts, so a heading stands over its figures.
        QRect cell(span.left() + itempad, half, span.width() - itempad, height() - half);
        p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

// ---- The window ----

postrace::postrace(GameContext& ctx) : QWidget(nullptr), ctx_(ctx) {
    setObjectName("postrace");
    // CustomizeWindowHint drops the default title bar buttons, leaving only the title and the
    // close box named here.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(shown(content_.caption));
    build();
}

// Usable only once build() has made the lists. The order is that of the columns on screen, and
// fill() relies on it.
std::vector<QListWidget*> postrace::lists() const {
    return {List1, List2, List3, List5, List7, List9, List11, List13, List14, List15, List16, List17};
}

void postrace::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* back = new PictureBackground(":/pictures/postrace_background.png");
    outer->addWidget(back);

    auto* page = new QVBoxLayout(back);
    page->setContentsMargins(pagemargin, 18, pagemargin, 18);

    lblrace = new QLabel;
    lblrace->setObjectName("lblrace");
    const QRect room = screenarea(ctx_);
    const Theme look(QSize(room.width(), 600), room);
    lblrace->setStyleSheet(look.banner(colours::bright, 20));
    auto* titlerow = new QHBoxLayout;
    titlerow->addStretch(1);
    titlerow->addWidget(lblrace);
    titlerow->addStretch(1);
    page->addLayout(titlerow);
    page->addSpacing(12);

    // The chart: the headings strip over a row of parallel lists, on a dark board.
    auto* board = new QWidget;
    board->setObjectName("board");
    board->setAttribute(Qt::WA_StyledBackground);
    // The #board selector needs the object name set above and keeps the border and background from
    // cascading to the widgets inside the board.
    board->setStyleSheet("#board { background: rgba(10, 16, 12, 215); border: 2px solid " + css(colours::brass) +
                         "; border-radius: 6px; }");
    auto* boardlayout = new QVBoxLayout(board);
    boardlayout->setContentsMargins(boardmargin, boardmargin, boardmargin, boardmargin);
    boardlayout->setSpacing(0);

    const QFont font = chartfont(room.width());
    const QFontMetrics fm(font);
    // The lists start without a parent; they become children of the board, which then deletes
    // them, when their row layout is added to the board's.
    auto makelist = [&](const char* name, int chars) {
        auto* l = new QListWidget;
        l->setObjectName(name);
        l->setFont(font);
        l->setStyleSheet(liststyle());
        l->setAlternatingRowColors(true);
        l->setUniformItemSizes(true);
        // A bar in one column would take width from its text, which has only one character to
        // spare.
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setFocusPolicy(Qt::NoFocus);
        l->setTextElideMode(Qt::ElideNone);
        l->setFixedWidth(columnwidth(fm, chars));
        // Ten rows and a little slack: with a font 16 pixels high a row is 22, so the list is 220
        // + 2 pixels and its frame.
        l->setFixedHeight(rowsshown * rowheight(fm) + 2 * l->frameWidth() + 2);
        return l;
    };
    List1 = makelist("List1", namechars);
    List2 = makelist("List2", postchars);
    List3 = makelist("List3", callchars);
    List5 = makelist("List5", callchars);
    List7 = makelist("List7", callchars);
    List9 = makelist("List9", callchars);
    List11 = makelist("List11", finishchars);
    List13 = makelist("List13", timechars);
    List14 = makelist("List14", timechars);
    List15 = makelist("List15", timechars);
    List16 = makelist("List16", timechars);
    List17 = makelist("List17", timechars);

    Picture1 = new ChartHeadings;
    Picture1->setObjectName("Picture1");
    QFont headfont = font;
    headfont.setPointSizeF(font.pointSizeF() + 1);
    Picture1->setFont(headfont);
    Picture1->setFixedHeight(2 * QFontMetrics(headfont).lineSpacing() + 18);
    // Headings are tied to the list widgets themselves, so the lists must be made first. The
    // fractions appear twice, and the group titles below tell positions from times.
    Picture1->addheading(List1, "Horse");
    Picture1->addheading(List2, "PP");
    Picture1->addheading(List3, "1/4");
    Picture1->addheading(List5, "1/2");
    Picture1->addheading(List7, "3/4");
    Picture1->addheading(List9, "Str");
    Picture1->addheading(List11, "Fin");
    Picture1->addheading(List13, "1/4");
    Picture1->addheading(List14, "1/2");
    Picture1->addheading(List15, "3/4");
    Picture1->addheading(List16, "Str");
    Picture1->addheading(List17, "Fin");
    Picture1->addgroup(List1, List2, "Starter");
    Picture1->addgroup(List3, List11, "Position - Lengths Behind");
    Picture1->addgroup(List13, List17, "Times");
    boardlayout->addWidget(Picture1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    for (QListWidget* l : lists()) {
        columns->addWidget(l);
        // A row chosen in one column is the same starter in all of them.
        connect(l, &QListWidget::currentRowChanged, this, &postrace::selectrow);
    }
    boardlayout->addLayout(columns);

    // The board and, under its right-hand end where a line is read to, the way out.
    auto* chartcolumn = new QVBoxLayout;
    chartcolumn->addWidget(board);
    chartcolumn->addSpacing(14);

    Command1 = new QPushButton(shown(content_.Command1));
    Command1->setObjectName("Command1");
    Command1->setCursor(Qt::PointingHandCursor);
    Command1->setStyleSheet(look.link());
    Command1->setMinimumWidth(look.px(150));
    connect(Command1, &QPushButton::clicked, this, &postrace::Command1_Click);
    chartcolumn->addWidget(Command1, 0, Qt::AlignRight);
    auto* boardrow = new QHBoxLayout;
    boardrow->addStretch(1);
    boardrow->addLayout(chartcolumn);
    boardrow->addStretch(1);
    page->addLayout(boardrow);
    page->addStretch(1);
}

// The copy into content_ comes first because the table of rows below points into it.
void postrace::fill(const PostRaceContent& content) {
    content_ = content;
    setWindowTitle(shown(content_.caption));
    Command1->setText(shown(content_.Command1));
    lblrace->setText(QString("Day %1  -  Race %2").arg(content_.chartday).arg(content_.chartrace));
    const std::vector<std::string>* rows[] = {&content_.List1,  &content_.List2,  &content_.List3,  &content_.List5,
                                              &content_.List7,  &content_.List9,  &content_.List11, &content_.List13,
                                              &content_.List14, &content_.List15, &content_.List16, &content_.List17};
    std::vector<QListWidget*> all = lists();
    for (std::size_t c = 0; c < all.size(); ++c) {
        QListWidget* l = all[c];
        // Clearing a list that has a current row would emit currentRowChanged and send selectrow
        // through the other lists in mid-fill. The list's model is a separate object, so the view
        // still follows the changes.
        QSignalBlocker quiet(l);
        l->clear();
        const int height = rowheight(QFontMetrics(l->font()));
        for (const std::string& row : *rows[c]) {
            // Giving the list as parent appends the item and hands over its ownership.
            auto* item = new QListWidgetItem(shown(row), l);
            // maximumWidth() is the width fixed in build(); width() may not hold it yet, as the
            // window is first filled before it is shown.
            item->setSizeHint(QSize(l->maximumWidth() - 2 * l->frameWidth(), height));
        }
        // The winner's line stands out.
        if (QListWidgetItem* first = l->item(0)) {
            // The test above passes over a column without rows, where item(0) is null.
            first->setForeground(gold);
            QFont f = l->font();
            f.setBold(true);
            first->setFont(f);
        }
    }
    Picture1->update();
}

// The flag is set last, so the result is false when there is no chart, when a FileError ended the
// game inside guarded(), and when the game had already ended. A caller tells these apart by
// ctx_.ended.
bool postrace::load() {
    bool filled = false;
    guarded(ctx_, [this, &filled] {
        PostRaceLoad chart = postracecontent(ctx_.folder);
        if (!chart.shown()) {
            ctx_.dialogs.message(chart.message);
            return;
        }
        fill(chart.content);
        filled = true;
    });
    return filled;
}

postrace* postrace::current(const GameContext& ctx) {
    // openchart empties itself when the window is destroyed. The context is compared by address,
    // so a chart of another context is not handed out.
    if (openchart && &openchart->ctx_ == &ctx) return openchart;
    return nullptr;
}

// After a click on row 3 of List5, that list already has row 3 and is passed over; the others are
// set with signals blocked, or each would call back here.
void postrace::selectrow(int row) {
    for (QListWidget* l : lists()) {
        if (l->currentRow() == row) continue;
        QSignalBlocker quiet(l);
        l->setCurrentRow(row);
    }
}

void postrace::Command1_Click() { close(); }

void postrace::closeEvent(QCloseEvent* event) {
    // With WA_DeleteOnClose the object outlives this event for a while, so the pointer is cleared
    // now and current() cannot return a window that is closing.
    if (openchart == this) openchart = nullptr;
    QWidget::closeEvent(event);
}

// ---- Opening it ----

postrace* showpostrace(GameContext& ctx, QWidget* opener) {
    if (ctx.ended) return nullptr;
    postrace* w = postrace::current(ctx);
    if (!w) {
        auto* fresh = new postrace(ctx);
        fresh->setAttribute(Qt::WA_DeleteOnClose);
        // A window that failed to load was never shown or registered, so it is deleted directly.
        if (!fresh->load()) {
            delete fresh;
            return nullptr;
        }
        openchart = fresh;
        showover(ctx, fresh, opener);
        return fresh;
    }
    if (!w->load()) return nullptr;  // the open chart stays as it was
    showover(ctx, w, opener);
    return w;
}

// The selector is written first because load() finds its chart through it. If the write fails,
// guarded() ends the game, written stays false and no window is opened on an old selector.
postrace* showpostrace(GameContext& ctx, QWidget* opener, int day, int race) {
    bool written = false;
    guarded(ctx, [&] {
        writetransfer(ctx.folder, day, race);
        written = true;
    });
    if (!written) return nullptr;
    return showpostrace(ctx, opener);
}

}  // namespace trevalon::ui
