/*
 * Lays out a horse list as parallel list widgets, one per column, with order buttons above and a
 * paging button below, and keeps them in step with one HorseList. The constructor builds the
 * widgets from the column table of the given kind but reads no horses; load() does that. Ordering
 * and paging change the HorseList, and bind() then copies its columns into the widgets. A click in
 * the first column looks up the horse on that line and passes it to opencard.
 */
#include "ui/horselistwindow.hpp"

#include "ui/widgets.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// Room for each column's longest text: a 20-character name, a 25-character stable, counts of
// up to five digits, money up to "$2,147,483,647".
std::vector<int> columnchars(HorseListKind kind) {
    // The constructor indexes these 14 or 9 entries by column without a check, so there must be at
    // least as many as horselistcolumns(kind) has columns.
    if (kind == HorseListKind::active) return {20, 3, 25, 5, 5, 5, 5, 11, 5, 5, 5, 5, 12, 7};
    return {20, 3, 25, 5, 5, 5, 5, 12, 5};
}

}  // namespace

HorseListWindow::HorseListWindow(GameContext& ctx, HorseListKind kind, const std::vector<Heading>& headings,
                                 QWidget* parent)
    : QMainWindow(parent), ctx_(ctx) {
    list_.kind = kind;
    auto* back = new PictureBackground(":/pictures/lists_background.png");
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(16, 10, 16, 10);

    const std::vector<HorseListColumn>& cols = horselistcolumns(kind);
    const std::vector<int> chars = columnchars(kind);
    // The side margins and 24 pixels more are kept free: a screen 1280 wide leaves 1224 for the
    // columns.
    const QFont font = listfont(chars, screenwidth(ctx) - 2 * 16 - 24);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(4);
    for (const Heading& h : headings) {
        QLabel* l = listheading(h.name, h.text);
        headings_.push_back(l);
        grid->addWidget(l, 0, h.first, 1, h.last - h.first + 1, Qt::AlignHCenter);
    }
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const int column = static_cast<int>(c);
        QListWidget* l = columnlist(cols[c].list, chars[c], font);
        columns.push_back(l);
        grid->addWidget(l, 2, column);
        // Room the window has to spare goes to the columns by their widths.
        grid->setColumnStretch(column, chars[c] + 1);
        if (!cols[c].button) continue;
        QPushButton* b = columnbutton(cols[c].button, cols[c].caption);
        buttons.push_back(b);
        grid->addWidget(b, 1, column);
        // Order codes count from 1, so the button over column 0 sends 1.
        connect(b, &QPushButton::clicked, this, [this, column] { order_Click(column + 1); });
    }
    grid->setRowStretch(2, 1);
    linkcolumns(columns);
    connect(columns[0], &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstName_Click(columns[0]->row(item)); });
    outer->addLayout(grid, 1);

    auto* bottom = new QHBoxLayout;
    Command2 = columnbutton("Command2", "Next 40");
    Command2->setMinimumWidth(140);
    connect(Command2, &QPushButton::clicked, this, &HorseListWindow::Command2_Click);
    bottom->addStretch(1);
    bottom->addWidget(Command2);
    bottom->addStretch(1);
    outer->addLayout(bottom);
}

QLabel* HorseListWindow::heading(const char* name) const {
    for (QLabel* l : headings_)
        if (l->objectName() == name) return l;
    return nullptr;
}

void HorseListWindow::load() {
    guarded(ctx_, [this] {
        HorseListKind kind = list_.kind;
        list_ = kind == HorseListKind::active ? loadactivelist(ctx_.folder) : loadretiredlist(ctx_.folder);
        bind();
    });
}

void HorseListWindow::bind() {
    // A column the list has no data for is emptied, so no old lines stay behind.
    for (std::size_t c = 0; c < columns.size(); ++c)
        filllist(columns[c], c < list_.columns.size() ? list_.columns[c] : std::vector<std::string>{});
}

void HorseListWindow::order_Click(int code) {
    horselistorder(list_, code);
    bind();
}

void HorseListWindow::Command2_Click() {
    horselistnext(list_);
    bind();
}

void HorseListWindow::lstName_Click(int line) {
    std::optional<HorseHandOver> horse;
    guarded(ctx_, [this, line, &horse] { horse = horselistclick(list_, line); });
    // No card opens if the click gave no horse, if the context is marked as ended by then, or if
    // opencard has not been set.
    if (horse && !ctx_.ended && opencard) opencard(*horse);
}

}  // namespace trevalon::ui
