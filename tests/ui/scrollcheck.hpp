#pragma once
// Columns of a window that make one table: scrolled by any one of them, every column must
// show the same rows and move on screen, not only in its (perhaps hidden) scroll bar's value.
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

namespace trevalon::testing {

namespace detail {

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

inline int toprow(QListWidget* l) { return l->indexAt(QPoint(4, 4)).row(); }

}  // namespace detail

// Scrolls `moved` to its end from the top and names every column that did not follow it.
// Empty when all followed; one entry when `moved` itself could not scroll.
inline std::vector<std::string> columnsnotfollowing(const std::vector<QListWidget*>& columns, QListWidget* moved) {
    for (QListWidget* l : columns) l->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    std::vector<std::unique_ptr<detail::PaintCounter>> counters;
    for (QListWidget* l : columns) {
        counters.push_back(std::make_unique<detail::PaintCounter>());
        l->viewport()->installEventFilter(counters.back().get());
    }
    moved->verticalScrollBar()->setValue(moved->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    std::vector<std::string> out;
    const int top = detail::toprow(moved);
    if (top <= 0) out.push_back(moved->objectName().toStdString() + " did not scroll");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string name = columns[i]->objectName().toStdString();
        if (detail::toprow(columns[i]) != top) out.push_back(name + " shows another row");
        if (columns[i] != moved && counters[i]->paints == 0) out.push_back(name + " did not move on screen");
        columns[i]->viewport()->removeEventFilter(counters[i].get());
    }
    return out;
}

}  // namespace trevalon::testing
