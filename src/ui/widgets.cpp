#include "ui/widgets.hpp"

#include "data/text.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace trevalon::ui {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

PictureBackground::PictureBackground(const QString& resource, QWidget* parent) : QWidget(parent), picture_(resource) {}

void PictureBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_.isNull()) {
        p.fillRect(rect(), QColor(40, 60, 45));
        return;
    }
    p.drawPixmap(rect(), picture_);
}

QString shown(const std::string& cp1252) { return QString::fromStdString(todisplay(cp1252)); }

}  // namespace trevalon::ui
