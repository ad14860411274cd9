#include "ui/listcolumns.hpp"

#include "ui/widgets.hpp"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

namespace trevalon::ui {

namespace {

constexpr int itempad = 4;  // pixels either side of a line's text

// The columns line up only in a fixed-pitch face: the first of the common ones installed.
QFont fixedface() {
    for (const char* family : {"Courier New", "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "Nimbus Mono PS"}) {
        QFont f(family);
        if (QFontInfo(f).family() != family) continue;
        f.setStyleHint(QFont::TypeWriter);
        return f;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

const char* liststyle =
    "QListWidget { background: rgba(14, 22, 17, 215); alternate-background-color: rgba(34, 46, 36, 215);"
    " color: #f4efe2; border: 1px solid #6d7d5a; outline: none; }"
    "QListWidget::item { padding: 0px 4px; border: none; }"
    "QListWidget::item:selected { background: #8a6a2e; color: #fff6dc; }"
    "QScrollBar:vertical { background: rgba(14, 18, 30, 205); width: 11px; margin: 0; }"
    "QScrollBar::handle:vertical { background: #7a6a3a; min-height: 24px; border-radius: 4px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }";

const char* buttonstyle =
    "QPushButton { color: #ffd27a; background: rgba(20, 30, 22, 220); border: 1px solid #8a7a4a;"
    " border-radius: 4px; padding: 3px 4px; font-weight: bold; }"
    "QPushButton:hover { background: rgba(60, 48, 22, 230); }";

}  // namespace

int columnwidth(const QFont& font, int chars) {
    return QFontMetrics(font).horizontalAdvance(QString(chars + 1, QChar('0'))) + 2 * itempad + 2;
}

QFont listfont(const std::vector<int>& chars, int room, double points) {
    QFont f = fixedface();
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
    l->setStyleSheet(liststyle);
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
    b->setStyleSheet(buttonstyle);
    return b;
}

QLabel* listheading(const char* name, const std::string& text, int pixels) {
    auto* l = new QLabel(shown(text));
    l->setObjectName(name);
    l->setStyleSheet(QString("QLabel { color: #ffe1a0; font-weight: bold; font-size: %1px; }").arg(pixels));
    return l;
}

void filllist(QListWidget* list, const std::vector<std::string>& lines) {
    QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& line : lines) list->addItem(shown(line));
}

void linkcolumns(const std::vector<QListWidget*>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        QListWidget* l = columns[i];
        if (i + 1 < columns.size()) l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(l->verticalScrollBar(), &QScrollBar::valueChanged, l, [columns](int value) {
            for (QListWidget* other : columns)
                if (other->verticalScrollBar()->value() != value) other->verticalScrollBar()->setValue(value);
        });
        QObject::connect(l, &QListWidget::currentRowChanged, l, [columns](int row) {
            for (QListWidget* other : columns) {
                if (other->currentRow() == row) continue;
                QSignalBlocker quiet(other);
                other->setCurrentRow(row);
            }
        });
    }
}

int screenwidth(const QWidget* window) {
    const QScreen* s = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return s ? std::min(s->availableGeometry().width(), 1280) : 1280;
}

}  // namespace trevalon::ui
