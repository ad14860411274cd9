/*
 * Builds the small controls the windows share and fills their lists with game text. The label,
 * list, frame and button helpers return widgets without a parent, so the caller must place them in
 * a layout or under a parent that will own them; menus and actions belong to the bar or menu that
 * made them. List rows pass through shown() on their way from game bytes to Qt text.
 */
#include "ui/widgets.hpp"

#include "data/text.hpp"

#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace trevalon::ui {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the label that was pressed even if the pointer has since left it, so
    // the bounds test lets a player drag off to cancel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

PictureBackground::PictureBackground(const QString& resource, QWidget* parent) : QWidget(parent), picture_(resource) {}

void PictureBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A picture that failed to load is null; a plain green fill stands in for it.
    if (picture_.isNull()) {
        p.fillRect(rect(), QColor(40, 60, 45));
        return;
    }
    p.drawPixmap(rect(), picture_);
}

QMenu* namedmenu(QMenuBar* bar, const char* name, const QString& text) {
    QMenu* m = bar->addMenu(text);
    m->setObjectName(name);
    return m;
}

QAction* namedaction(QMenu* menu, const char* name, const QString& text) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    return a;
}

QLabel* namedlabel(const char* name, const QString& text, const QString& sheet) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    if (!sheet.isEmpty()) l->setStyleSheet(sheet);
    return l;
}

ClickLabel* linklabel(const Theme& look, const char* name, const QString& text, int designpixels) {
    auto* l = new ClickLabel(text);
    l->setObjectName(name);
    l->setStyleSheet(look.link(designpixels));
    return l;
}

QLabel* headinglabel(const Theme& look, const char* name, const QString& text, int designpixels) {
    return namedlabel(name, text, look.text(colours::pale, designpixels, true));
}

QLabel* valuelabel(const Theme& look, const char* name) {
    auto* l = namedlabel(name, {}, look.value());
    // The label starts empty, so a minimum width keeps its box from collapsing until a figure is
    // set.
    l->setMinimumWidth(look.px(60));
    return l;
}

QFrame* panelframe() {
    auto* f = new QFrame;
    f->setObjectName("panel");
    return f;
}

QListWidget* fixedlist(const Theme& look, const char* name, int designpixels) {
    auto* l = new QListWidget;
    l->setObjectName(name);
    l->setFont(look.mono(designpixels));
    return l;
}

QPushButton* quietbutton(const char* name, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QString shown(const std::string& cp1252) { return QString::fromStdString(todisplay(cp1252)); }

void filllist(QListWidget* list, const std::vector<std::string>& lines) {
    // Handlers connected to the list's own signals, such as a change of current row, stay silent
    // while the rows are replaced.
    QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& line : lines) list->addItem(shown(line));
    // The view keeps its old scroll position through a clear; the bar's own signals still
    // flow, so columns linked to this one start at the top with it.
    list->scrollToTop();
}

void refreshlist(QListWidget* list, const std::vector<std::string>& lines) {
    // Equal counts also keep the index into lines in range below. With 40 rows shown and 39 lines
    // given, the list is refilled and its chosen row is lost.
    if (static_cast<std::size_t>(list->count()) != lines.size()) {
        filllist(list, lines);
        return;
    }
    QSignalBlocker quiet(list);
    for (int i = 0; i < list->count(); ++i) {
        const QString text = shown(lines[static_cast<std::size_t>(i)]);
        // Changing an item's text in place keeps the selection, and rows that already match are
        // left untouched.
        if (list->item(i)->text() != text) list->item(i)->setText(text);
    }
}

}  // namespace trevalon::ui
