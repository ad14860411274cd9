#pragma once
// How the game's marks read on screen: a ticked box or a chosen option must stand out from an
// empty one, and a disabled box must not be taken for either.
#include <QAbstractButton>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace trevalon::testing {

// The middle of a box or option's mark as the screen shows it, away from its edge.
inline QImage mark(QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    const bool radio = b->inherits("QRadioButton");
    QRect r = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
    const int inset = std::max(2, r.width() / 5);
    return b->grab().toImage().copy(r.adjusted(inset, inset, -inset, -inset));
}

inline double luminance(QRgb p) { return 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p); }

// How far the darkest and the lightest point of the mark lie apart.
inline double contrast(const QImage& img) {
    double lo = 255, hi = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double l = luminance(img.pixel(x, y));
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    return hi - lo;
}

// How far two marks lie apart, point by point, on the average.
inline double difference(const QImage& a, const QImage& b) {
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) sum += std::abs(luminance(a.pixel(x, y)) - luminance(b.pixel(x, y)));
    return w > 0 && h > 0 ? sum / (w * h) : 0;
}

// A click on a box or option's mark, as the player makes it.
inline void clickmark(QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    const bool radio = b->inherits("QRadioButton");
    const QRect r = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
    QTest::mouseClick(b, Qt::LeftButton, {}, r.center());
}

// A plain mark is one colour; a tick or a dot is dark on a light ground.
inline constexpr double plainmark = 40;
inline constexpr double plainsign = 120;

}  // namespace trevalon::testing
