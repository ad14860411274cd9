/*
 * Paints a picture for each kind of goods in code, without image files. goodspicture prepares the
 * pixmap and a scaled painter, then has a backdrop painted first and the object over it; the track
 * paints its own ground. The helpers share that one painter, and pen and brush carry over from
 * shape to shape, so the order of the calls within and between them matters.
 */
#include "ui/goods.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace trevalon::ui {

namespace {

// Every picture is drawn on a 200 x 120 board and scaled to the size asked for.
constexpr double boardw = 200;
constexpr double boardh = 120;

// The stops at 0.7 and 0.71 lie so close that they make a horizon, at about 84 of 120. The ground
// line of the buildings at 96 therefore falls on the green part.
void sky(QPainter& p) {
    QLinearGradient g(0, 0, 0, boardh);
    g.setColorAt(0, QColor("#2b3550"));
    g.setColorAt(0.7, QColor("#5b5a6e"));
    g.setColorAt(0.71, QColor("#3f5a32"));
    g.setColorAt(1, QColor("#2c4122"));
    p.fillRect(QRectF(0, 0, boardw, boardh), g);
}

void floorboard(QPainter& p) {
    QLinearGradient g(0, 0, 0, boardh);
    g.setColorAt(0, QColor("#3a2c1f"));
    g.setColorAt(1, QColor("#1e1610"));
    p.fillRect(QRectF(0, 0, boardw, boardh), g);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int y = 12; y < boardh; y += 14) p.drawLine(QPointF(0, y), QPointF(boardw, y));
}

// A building with a gabled roof over [x, x + w], standing on the ground line at 96.
void building(QPainter& p, double x, double w, double h, QColor wall, QColor roof, int doors, bool loft) {
    // The wall top and the ridge follow from h. For the storage barn, h 52 puts the top at 44 and
    // the ridge at 20.6. An h above about 66 would push the ridge off the board.
    const double ground = 96;
    const double top = ground - h;
    const double ridge = top - h * 0.45;
    p.setPen(QPen(QColor("#1b120c"), 1.2));
    p.setBrush(wall);
    p.drawRect(QRectF(x, top, w, h));
    QPolygonF gable;
    gable << QPointF(x - 5, top + 1) << QPointF(x + w / 2, ridge) << QPointF(x + w + 5, top + 1);
    p.setBrush(roof);
    p.drawPolygon(gable);
    // Doors with their cross braces, spread along the wall.
    const double dw = std::min(22.0, w / (doors * 1.6));
    const double dh = h * 0.62;
    // Each door is centred in an equal share of the wall. Eight doors on a wall of 176 get shares
    // of 22 and a width of 13.75; a single door on the small shed would come to 35 and is capped
    // at 22.
    for (int i = 0; i < doors; ++i) {
        const double cx = x + w * (i + 0.5) / doors;
        QRectF d(cx - dw / 2, ground - dh, dw, dh);
        p.setBrush(wall.darker(150));
        p.drawRect(d);
        p.setPen(QPen(QColor("#f0e6d0"), 1.4));
        p.drawLine(d.topLeft(), d.bottomRight());
        p.drawLine(d.topRight(), d.bottomLeft());
        p.drawRect(d);
        // Puts the dark outline back for the next door and for the loft.
        p.setPen(QPen(QColor("#1b120c"), 1.2));
    }
    if (loft) {
        QRectF l(x + w / 2 - 8, top - h * 0.3, 16, 12);
        p.setBrush(QColor("#d9b45a"));
        p.drawRect(l);
    }
}

void wheel(QPainter& p, QPointF c, double r, QColor rim) {
    // The caller's brush may still be set, as after the trailer's windows, and would fill the
    // wheel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, 2.4));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(rim.lighter(130), 0.8));
    for (int k = 0; k < 12; ++k) {
        // Steps of pi / 6 are 30 degrees, so twelve spokes close the circle.
        const double a = k * std::numbers::pi / 6;
        p.drawLine(c, c + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    p.setBrush(rim);
    p.drawEllipse(c, 2.5, 2.5);
}

// A racing sulky seen from the side: a large wheel, a seat above it and the long shafts.
void sulky(QPainter& p, QColor frame, QColor seat, bool swept) {
    const QPointF hub(70, 80);
    wheel(p, hub, 30, QColor("#c9c9c9"));
    p.setPen(QPen(frame, 3.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath shaft;
    shaft.moveTo(hub);
    if (swept)
        shaft.cubicTo(QPointF(110, 40), QPointF(150, 50), QPointF(190, 52));
    else
        shaft.lineTo(QPointF(190, 58));
    // wheel leaves its rim colour in the brush, and drawPath fills even an open path, so the swept
    // shaft would become a solid shape without this.
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    p.drawLine(hub, QPointF(58, 44));
    p.setPen(QPen(frame.darker(140), 1.2));
    p.setBrush(seat);
    p.drawRoundedRect(QRectF(42, 36, 30, 10), 3, 3);
}

void buggy(QPainter& p) {
    wheel(p, QPointF(55, 82), 24, QColor("#b08a50"));
    wheel(p, QPointF(120, 82), 24, QColor("#b08a50"));
    p.setPen(QPen(QColor("#2a1a0e"), 1.4));
    p.setBrush(QColor("#6b3b20"));
    p.drawRect(QRectF(45, 46, 85, 20));
    p.setBrush(QColor("#8a2f2f"));
    p.drawRoundedRect(QRectF(60, 34, 40, 14), 3, 3);
    p.setPen(QPen(QColor("#4a2c18"), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(130, 56), QPointF(192, 50));
}

void parts(QPainter& p) {
    wheel(p, QPointF(62, 64), 34, QColor("#c9c9c9"));
    // A spanner across the wheel.
    p.save();
    // Moves the origin to the middle of the spanner and tilts the axes, so its parts can be placed
    // along a straight line around zero. The restore below undoes this before the bolts are drawn
    // in board coordinates.
    p.translate(135, 66);
    p.rotate(-35);
    p.setPen(QPen(QColor("#2c2c2c"), 1.2));
    p.setBrush(QColor("#9aa3ad"));
    p.drawRoundedRect(QRectF(-40, -5, 80, 10), 4, 4);
    p.drawEllipse(QPointF(44, 0), 11, 11);
    p.setBrush(QColor("#3a2c1f"));
    p.drawRect(QRectF(44, -4, 12, 8));
    p.restore();
    // Spare bolts.
    p.setBrush(QColor("#d8c27a"));
    for (int k = 0; k < 4; ++k) p.drawEllipse(QPointF(120 + k * 14, 104), 4, 4);
}

void trailer(QPainter& p) {
    p.setPen(QPen(QColor("#1b1b1b"), 1.4));
    // The gradient uses board coordinates and runs over the height of the box, 30 to 86, so the
    // two must be moved together.
    QLinearGradient g(0, 30, 0, 86);
    g.setColorAt(0, QColor("#d8d8d2"));
    g.setColorAt(1, QColor("#9c9c96"));
    p.setBrush(g);
    QPainterPath box;
    box.addRoundedRect(QRectF(30, 30, 130, 56), 10, 10);
    p.drawPath(box);
    p.setBrush(QColor("#7a1f1f"));
    p.drawRect(QRectF(30, 60, 130, 6));
    p.setBrush(QColor("#2b3550"));
    p.drawRect(QRectF(48, 40, 26, 14));
    p.drawRect(QRectF(84, 40, 26, 14));
    p.setPen(QPen(QColor("#3a3a3a"), 3));
    p.drawLine(QPointF(160, 80), QPointF(190, 84));
    // Drawn last because the wheels reach up to 80 and overlap the box, which ends at 86.
    wheel(p, QPointF(80, 92), 12, QColor("#222222"));
    wheel(p, QPointF(112, 92), 12, QColor("#222222"));
}

void track(QPainter& p) {
    p.fillRect(QRectF(0, 0, boardw, boardh), QColor("#2c4122"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#a9825a"));
    // Both corner radii are half the height, 44 of 88 and 22 of 44, which gives the ovals round
    // ends.
    p.drawRoundedRect(QRectF(14, 16, 172, 88), 44, 44);
    p.setBrush(QColor("#3f7a32"));
    p.drawRoundedRect(QRectF(40, 38, 120, 44), 22, 22);
    p.setPen(QPen(QColor("#f4efe2"), 1.6));
    // Without this the outer outline would be filled and cover the grass inside.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14, 16, 172, 88), 44, 44);
    p.drawRoundedRect(QRectF(40, 38, 120, 44), 22, 22);
    p.setPen(QPen(QColor("#c0392b"), 2));
    // Spans exactly the lower strip of dirt, from the inner edge at 82 to the outer edge at 104.
    p.drawLine(QPointF(120, 82), QPointF(120, 104));
}

void sacks(QPainter& p) {
    const QColor cloth("#cdb88a");
    for (int k = 0; k < 3; ++k) {
        const double x = 30 + k * 48;
        p.setPen(QPen(QColor("#5e4a2a"), 1.3));
        // A factor of 100 leaves the colour unchanged; the next sacks use 108 and 116, each a
        // little darker.
        p.setBrush(cloth.darker(100 + k * 8));
        QPainterPath s;
        s.moveTo(x, 100);
        s.cubicTo(QPointF(x - 8, 60), QPointF(x + 4, 40), QPointF(x + 12, 34));
        s.lineTo(QPointF(x + 32, 34));
        s.cubicTo(QPointF(x + 40, 40), QPointF(x + 52, 60), QPointF(x + 44, 100));
        s.closeSubpath();
        p.drawPath(s);
        p.setPen(QPen(QColor("#7a1f1f"), 2));
        p.drawLine(QPointF(x + 10, 40), QPointF(x + 34, 40));
        p.setPen(QPen(QColor("#5e4a2a"), 1));
        p.drawText(QRectF(x, 60, 44, 20), Qt::AlignCenter, "OATS");
    }
}

void blankets(QPainter& p) {
    const QColor colours[] = {QColor("#1f4e79"), QColor("#7a1f1f"), QColor("#2f6b3a")};
    for (int k = 0; k < 3; ++k) {
        // The stack grows upwards, with tops at 76, 58 and 40; the step equals the height of 18,
        // so the blankets touch.
        QRectF r(40, 76 - k * 18, 120, 18);
        p.setPen(QPen(colours[k].darker(160), 1.2));
        p.setBrush(colours[k]);
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QPen(QColor("#e8d9a8"), 1.4));
        p.drawLine(r.topLeft() + QPointF(4, 9), r.topRight() + QPointF(-4, 9));
    }
    p.setPen(QPen(QColor("#c9a227"), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(100, 24), 14, 10);
}

void bottles(QPainter& p) {
    for (int k = 0; k < 3; ++k) {
        const double x = 44 + k * 42;
        p.setPen(QPen(QColor("#1b1b1b"), 1.2));
        // Red runs through 110, 140 and 170; a colour component must stay within 255 if bottles
        // are added.
        p.setBrush(QColor(110 + k * 30, 60, 40));
        p.drawRoundedRect(QRectF(x, 44, 30, 56), 6, 6);
        p.setBrush(QColor("#e8e0c8"));
        p.drawRect(QRectF(x + 10, 32, 10, 12));
        p.setBrush(QColor("#f4efe2"));
        p.drawRect(QRectF(x + 3, 62, 24, 18));
        p.setPen(QPen(QColor("#7a1f1f"), 1));
        p.drawText(QRectF(x + 3, 62, 24, 18), Qt::AlignCenter, "V");
    }
}

}  // namespace

QPixmap goodspicture(Goods kind, QSize size) {
    // A size with either side zero or negative counts as empty, and a painter cannot work on a
    // pixmap without area, so the board size is used instead.
    QPixmap pix(size.isEmpty() ? QSize(200, 120) : size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis is scaled by itself: 300 x 180 gives 1.5 both ways, while 400 x 120 stretches the
    // picture sideways and turns wheels into ellipses.
    p.scale(pix.width() / boardw, pix.height() / boardh);
    // A kind without a case here would come back as a fully transparent picture.
    switch (kind) {
    case Goods::equipmentbarn:
        sky(p);
        building(p, 30, 140, 44, QColor("#7a3b2a"), QColor("#3b3b3b"), 2, false);
        break;
    case Goods::storagebarn:
        sky(p);
        building(p, 50, 100, 52, QColor("#8a2f2f"), QColor("#2e2e2e"), 1, true);
        break;
    case Goods::stable:
        sky(p);
        building(p, 12, 176, 38, QColor("#9a6a3a"), QColor("#4a3526"), 8, false);
        break;
    case Goods::largeshed:
        sky(p);
        building(p, 50, 100, 34, QColor("#6b6f5a"), QColor("#3a3a30"), 2, false);
        break;
    case Goods::smallshed:
        sky(p);
        building(p, 72, 56, 28, QColor("#7d6b52"), QColor("#3a3026"), 1, false);
        break;
    case Goods::slider:
        floorboard(p);
        sulky(p, QColor("#c0c0c0"), QColor("#5a3a22"), false);
        break;
    case Goods::aeroglider:
        floorboard(p);
        sulky(p, QColor("#2f7fd0"), QColor("#e8e8e8"), true);
        break;
    case Goods::stealthrider:
        floorboard(p);
        sulky(p, QColor("#222222"), QColor("#b01c1c"), true);
        break;
    case Goods::trainingbuggy:
        floorboard(p);
        buggy(p);
        break;
    case Goods::sulkyparts:
        floorboard(p);
        parts(p);
        break;
    case Goods::trailer:
        sky(p);
        trailer(p);
        break;
    case Goods::practicetrack:
        track(p);
        break;
    case Goods::feed:
        floorboard(p);
        sacks(p);
        break;
    case Goods::supplies:
        floorboard(p);
        blankets(p);
        break;
    case Goods::vitamins:
        floorboard(p);
        bottles(p);
        break;
    }
    return pix;
}

}  // namespace trevalon::ui
