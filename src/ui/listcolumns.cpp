#include "ui/listcolumns.hpp"

#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalBlocker>

namespace trevalon::ui {

namespace {

constexpr int itempad = 4;  // pixels either side of a line's text

// The lists' faces are sized by their room, in points, not by a window's design.
const Theme look;

}  // namespace

int columnwidth(const QFont& font, int chars) {
    return QFontMetrics(font).horizontalAdvance(QString(chars + 1, QChar('0'))) + 2 * itempad + 2;
}

QFont listfont(const std::vector<int>& chars, int room, double points) {
    // The columns line up only in a fixed-pitch face.
    QFont f = look.mono(12);
    for (; points >= 6; points -= 0.5) {
        f.setPointSizeF(points);
        int width = 0;
        for (int c : chars) width += columnwidth(f, c) + 2;
        if (width <= room) break;
    }
    return f;
}

QListWidget* columnlist(const char* name, int chars, const QFont& font) {
    auto* l = new QListWidget;
    l->setObjectName(name);
    l->setFont(font);
    l->setStyleSheet(look.list() + " QListWidget::item { padding: 0px 4px; border: none; }");
    l->setAlternatingRowColors(true);
    l->setUniformItemSizes(true);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setTextElideMode(Qt::ElideNone);
    l->setMinimumWidth(columnwidth(font, chars));
    l->setMinimumHeight(60);
    return l;
}

QPushButton* columnbutton(const char* name, const std::string& caption) {
    auto* b = new QPushButton(shown(caption));
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(look.quiet(4));
    return b;
}

QLabel* listheading(const char* name, const std::string& text, int pixels) {
    return headinglabel(look, name, shown(text), pixels);
}

void linkcolumns(const std::vector<QListWidget*>& columns, QListWidget* withbar) {
    if (columns.empty()) return;
    if (!withbar) withbar = columns.back();
    // The column with the scroll bar keeps it beside its text, not over it.
    withbar->setMinimumWidth(withbar->minimumWidth() + look.scrollbarwidth());
    withbar->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The others' bars are hidden but still move their rows: their signals must flow, or a
    // column's bar would move while its rows stay drawn where they were.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        QListWidget* l = columns[i];
        if (l != withbar) l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(l->verticalScrollBar(), &QScrollBar::valueChanged, l, [columns](int value) {
            for (QListWidget* other : columns)
                if (other->verticalScrollBar()->value() != value) other->verticalScrollBar()->setValue(value);
        });
        // A row shows picked in every column only when it is picked: a list given the keyboard
        // focus makes its first row current without picking it, and a command acts only on a
        // picked row.
        QObject::connect(l, &QListWidget::currentRowChanged, l, [columns, l](int row) {
            const bool picked = row >= 0 && l->item(row) && l->item(row)->isSelected();
            for (QListWidget* other : columns) {
                if (other == l) continue;
                QSignalBlocker quiet(other);
                other->setCurrentRow(row, picked ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
            }
        });
        QObject::connect(l, &QListWidget::itemSelectionChanged, l, [columns, l] {
            const auto picked = l->selectedItems();
            const int row = picked.isEmpty() ? -1 : l->row(picked.front());
            for (QListWidget* other : columns) {
                if (other == l) continue;
                QSignalBlocker quiet(other);
                if (row < 0)
                    other->clearSelection();
                else
                    other->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            }
        });
    }
}

int screenwidth(const GameContext& ctx) { return screenarea(ctx).width(); }

}  // namespace trevalon::ui
