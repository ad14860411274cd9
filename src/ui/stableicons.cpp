/*
 * Paints the stable window's icons with QPainter calls instead of image files. Both public
 * functions take the same path: canvas() starts the painter, draws the framed ground and sets the
 * scale, one case of the switch draws the subject, and the painter is ended before the pixmap is
 * returned. The helpers leave their last pen and brush on the painter, so a shape drawn after one
 * of them must set what it needs.
 */
#include "ui/stableicons.hpp"

#include <QPainter>
#include <QPainterPath>

namespace trevalon::ui {

namespace {

const QColor wood(150, 52, 38), woodlight(190, 80, 58), roof(70, 60, 55), trim(240, 232, 210);
const QColor steel(170, 176, 184), dark(34, 30, 28), straw(222, 184, 92), grass(84, 128, 64);

// Starts `p` on `pm`, so the painter must not be active yet and the caller has to end it. The fill
// comes first because a new QPixmap holds undefined pixels. The frame is drawn in real pixels
// before scale() maps the 64 x 44 box on to the icon: 52 / 64 = 0.8125 across and 38 / 44, about
// 0.86, down.
void canvas(QPainter& p, QPixmap& pm) {
    pm.fill(Qt::transparent);
    p.begin(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 100, 60), 1));
    p.setBrush(QColor(246, 236, 208, 235));
    // The half pixel puts the 1 pixel line on whole pixels, and the size less 1 keeps the right
    // and bottom edges inside the pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, iconwidth - 1, iconheight - 1), 6, 6);
    // The drawings below are laid out on a 64 x 44 box.
    p.scale(iconwidth / 64.0, iconheight / 44.0);
}

// A barn with a gable roof; `w` of the icon's width, doors or a window by kind.
void building(QPainter& p, double left, double width, double height, const QColor& wall, bool bigdoor) {
    // Heights are measured up from a ground line at y = 39. The stables, 20 high, have their wall
    // top at 19 and the roof's peak at 19 - 9 = 10.
    const double base = 44 - 5;
    const double top = base - height;
    const double peak = top - height * 0.45;
    p.setPen(QPen(dark, 1));
    p.setBrush(wall);
    p.drawRect(QRectF(left, top, width, height));
    QPainterPath r;
    // The eaves reach 3 past the wall on both sides and 1 below its top, which hides the wall's
    // upper outline.
    r.moveTo(left - 3, top + 1);
    r.lineTo(left + width / 2, peak);
    r.lineTo(left + width + 3, top + 1);
    r.closeSubpath();
    p.setBrush(roof);
    p.drawPath(r);
    p.setPen(QPen(trim, 1.5));
    p.setBrush(Qt::NoBrush);
    // The opening is centred in the wall and stands on the ground line. For the stables it is 44 *
    // 0.45 = 19.8 wide, starts at 10 + 12.1 = 22.1 and is 14 high.
    const double dw = bigdoor ? width * 0.45 : width * 0.3;
    const QRectF door(left + (width - dw) / 2, base - height * 0.7, dw, height * 0.7);
    p.drawRect(door);
    p.drawLine(door.topLeft(), door.bottomRight());
    p.drawLine(door.topRight(), door.bottomLeft());
}

void wheel(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(dark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(steel, 1));
    // Each pass draws two opposite spokes, so four passes give eight, 45 degrees apart: i = 1
    // draws those at 45 and 225. setAngle() turns a line about its first point and keeps its
    // length, so the spokes end on the rim.
    for (int i = 0; i < 4; ++i) {
        QLineF spoke(c, c + QPointF(r, 0));
        spoke.setAngle(i * 45.0);
        QLineF back(c, c - QPointF(r, 0));
        back.setAngle(180 + i * 45.0);
        p.drawLine(spoke);
        p.drawLine(back);
    }
}

// A sulky: two wheels, the seat and the long shafts; `tint` tells the models apart.
void sulky(QPainter& p, const QColor& tint, double shaft) {
    // `shaft` is a length in box units from x = 18, so 42 ends at x = 60, still inside the box of
    // 64.
    wheel(p, QPointF(18, 28), 11);
    p.setPen(QPen(tint, 3));
    p.drawLine(QPointF(18, 20), QPointF(18 + shaft, 16));
    p.setPen(QPen(tint, 2));
    p.drawLine(QPointF(18, 24), QPointF(18 + shaft, 22));
    // wheel() left the painter without a brush; the seat would be hollow if this were not set.
    p.setBrush(tint);
    p.setPen(QPen(dark, 1));
    p.drawRoundedRect(QRectF(10, 12, 12, 6), 2, 2);
}

// `x` is the middle of the figure, which spans 7 to either side. The legs start at 32, one above
// the shirt's lower edge at 33, so no gap shows between them.
void person(QPainter& p, double x, const QColor& shirt) {
    p.setPen(QPen(dark, 1));
    p.setBrush(QColor(228, 186, 150));
    p.drawEllipse(QPointF(x, 13), 5, 5);
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(x - 7, 19, 14, 14), 3, 3);
    p.setBrush(QColor(60, 70, 110));
    p.drawRect(QRectF(x - 6, 32, 5, 8));
    p.drawRect(QRectF(x + 1, 32, 5, 8));
}

}  // namespace

// A value without a case would give the empty frame. The pixmap is declared before the painter so
// that it outlives it.
QPixmap facilityicon(Facility f) {
    QPixmap pm(iconwidth, iconheight);
    QPainter p;
    canvas(p, pm);
    switch (f) {
        case Facility::stables:
            building(p, 10, 44, 20, wood, true);
            break;
        case Facility::equipmentbarns:
            building(p, 12, 40, 18, QColor(120, 130, 150), true);
            break;
        case Facility::storagebarns:
            building(p, 14, 36, 22, woodlight, false);
            // building() ends with the trim pen and no brush, so both are set again before this
            // shape; its foot, 10 + 29 = 39, is on the building's ground line.
            p.setBrush(QColor(200, 200, 190));
            p.setPen(QPen(dark, 1));
            p.drawRect(QRectF(52, 10, 6, 29));  // a silo beside it
            break;
        case Facility::largesheds:
            building(p, 8, 48, 14, QColor(140, 110, 80), true);
            break;
        case Facility::smallsheds:
            building(p, 20, 24, 12, QColor(140, 110, 80), false);
            break;
        case Facility::hands:
            person(p, 22, QColor(70, 130, 80));
            person(p, 42, QColor(170, 70, 60));
            break;
        case Facility::sliders:
            sulky(p, QColor(40, 90, 170), 38);
            break;
        case Facility::aerogliders:
            sulky(p, QColor(200, 200, 210), 40);
            break;
        case Facility::stealthriders:
            sulky(p, QColor(30, 30, 36), 42);
            break;
        case Facility::trainingbuggies:
            sulky(p, QColor(160, 110, 50), 34);
            p.setPen(QPen(dark, 1));
            p.setBrush(QColor(160, 110, 50));
            p.drawRect(QRectF(24, 14, 14, 8));
            break;
        case Facility::sulkyparts:
            wheel(p, QPointF(22, 24), 10);
            p.setPen(QPen(steel, 4));
            p.drawLine(QPointF(36, 34), QPointF(56, 14));
            p.setPen(QPen(dark, 2));
            p.drawLine(QPointF(40, 14), QPointF(54, 34));
            break;
        case Facility::trailers:
            p.setPen(QPen(dark, 1));
            p.setBrush(QColor(190, 190, 196));
            p.drawRoundedRect(QRectF(8, 10, 40, 20), 5, 5);
            p.setBrush(QColor(60, 60, 64));
            p.drawRect(QRectF(14, 14, 10, 6));
            p.drawRect(QRectF(28, 14, 10, 6));
            p.setPen(QPen(dark, 2));
            p.drawLine(QPointF(48, 26), QPointF(58, 28));
            // Drawn after the body so that the wheels, whose tops are at 28, cover its lower edge
            // at 30.
            wheel(p, QPointF(20, 33), 5);
            wheel(p, QPointF(36, 33), 5);
            break;
        case Facility::practicetrack:
            p.setPen(Qt::NoPen);
            p.setBrush(grass);
            p.drawRoundedRect(QRectF(6, 8, 52, 28), 14, 14);
            // The track is only a 5 wide outline; with no brush the grass already painted shows
            // inside it.
            p.setPen(QPen(QColor(196, 150, 100), 5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(10, 12, 44, 20), 10, 10);
            p.setPen(QPen(Qt::white, 1));
            // The track's upper stretch is centred on y = 12, so this line from 8 to 16 crosses
            // its full width.
            p.drawLine(QPointF(40, 8), QPointF(40, 16));
            break;
    }
    p.end();
    return pm;
}

QPixmap stockicon(Stock s) {
    QPixmap pm(iconwidth, iconheight);
    QPainter p;
    canvas(p, pm);
    // Replaces the frame's pen left by canvas(); the outlines in the cases below rely on it.
    p.setPen(QPen(dark, 1));
    switch (s) {
        case Stock::feed: {
            QPainterPath sack;
            sack.moveTo(22, 10);
            sack.lineTo(42, 10);
            // The control point pulls the side outwards without lying on it: halfway down the
            // curve is at x = 47.5, not 52.
            sack.quadTo(52, 26, 44, 38);
            sack.lineTo(20, 38);
            sack.quadTo(12, 26, 22, 10);
            p.setBrush(QColor(196, 168, 120));
            p.drawPath(sack);
            p.setBrush(straw);
            // Exactly as wide as the sack's neck, 22 to 42, and drawn last to cover its straight
            // top edge.
            p.drawEllipse(QPointF(32, 10), 10, 3);
            break;
        }
        case Stock::vitamins:
            p.setBrush(QColor(120, 60, 150));
            p.drawRoundedRect(QRectF(24, 14, 16, 24), 3, 3);
            p.setBrush(trim);
            p.drawRect(QRectF(26, 9, 12, 6));
            p.setBrush(QColor(250, 210, 90));
            p.drawEllipse(QPointF(48, 32), 4, 4);
            p.drawEllipse(QPointF(16, 34), 4, 4);
            break;
        case Stock::supplies:
            p.setBrush(QColor(170, 124, 70));
            p.drawRect(QRectF(14, 16, 36, 22));
            p.setPen(QPen(QColor(110, 76, 40), 2));
            p.drawLine(QPointF(14, 24), QPointF(50, 24));
            p.drawLine(QPointF(32, 16), QPointF(32, 38));
            break;
    }
    p.end();
    return pm;
}

}  // namespace trevalon::ui
