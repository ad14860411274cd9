/*
 * Draws the raceway and runs one race day on it, with the day's state held in `rw_` and the
 * widgets only showing it. `load` reads the day; a press of the button or a tick of `Timer1` then
 * asks for the next step, and `after` acts on the state that comes back. While a race is on,
 * `racetimer` drives `raceframe`, which moves the race one tick and refreshes only what changes
 * during it. The two timers take turns, and `setracing` switches between them and locks the
 * controls. The track and the dots share one mapping from twips to pixels in `OvalView`, so they
 * stay aligned at different sizes. When the day is over the window gives way to the hub.
 */
#include "ui/Main.hpp"

#include "data/text.hpp"
#include "ui/Kestmoor.hpp"
#include "ui/openers.hpp"
#include "ui/postrace.hpp"
#include "ui/theme.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPaintEvent>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QVBoxLayout>
#include <cmath>

namespace trevalon::ui {

namespace {

// About sixty ticks a second.
constexpr int frameinterval = 16;

// The part of the window's twips the oval panel shows: the whole track, the start and the
// finish line, with a margin.
constexpr double viewleft = 5050, viewtop = 250, viewright = 10900, viewbottom = 6950;

// The least room the raceway needs at the theme's full size; a smaller screen shrinks it all.
const QSize designsize(1470, 780);

// `post` counts from 0 and is used as an index unchecked. The keys on the card, the keys on the
// odds board and the dots on the track take their colour from here, so a horse has one colour
// throughout.
QColor dotcolour(int post) {
    const DotColour c = dotcolours[static_cast<std::size_t>(post)];
    return QColor(c.r, c.g, c.b);
}

QCheckBox* checkbox(const Theme& look, const QString& name, const QString& caption = {}) {
    auto* c = new QCheckBox(caption);
    c->setObjectName(name);
    look.checkbox(c);
    return c;
}

// The width of n characters of a fixed-pitch font.
int textwidth(const QFont& font, int n) { return QFontMetrics(font).horizontalAdvance(QString(n, 'x')) + 2; }

// With no style given, the label sets no sheet of its own and takes the one inherited from the
// widget it is placed in.
QLabel* label(const QString& name, const QString& text = {}, const QString& style = {}) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    if (!style.isEmpty()) l->setStyleSheet(style);
    return l;
}

// A dark, rounded panel over the background.
QFrame* panel(const Theme& look, const QString& name) {
    auto* f = new QFrame;
    f->setObjectName(name);
    f->setStyleSheet(look.panel(name));
    return f;
}

// The window's picture: an evening sky over the grandstand and the lawn, painted here.
class RacewayBackground : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Positions are fractions of the width and height, so the picture stretches with the window.
    // It is painted from back to front: later shapes cover earlier ones, so the order of the
    // blocks matters.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        // The sky takes the top 30 percent: at a height of 800 the horizon lies at 240.
        const double horizon = h * 0.30;
        QLinearGradient sky(0, 0, 0, horizon);
        sky.setColorAt(0, QColor(16, 22, 44));
        sky.setColorAt(0.7, QColor(58, 52, 78));
        sky.setColorAt(1, QColor(124, 82, 64));
        p.fillRect(QRectF(0, 0, w, horizon), sky);
        // The grandstand along the horizon, its roof and its lit boxes.
        QPainterPath stand;
        stand.moveTo(w * 0.05, horizon);
        stand.lineTo(w * 0.08, horizon - h * 0.10);
        stand.lineTo(w * 0.62, horizon - h * 0.13);
        stand.lineTo(w * 0.66, horizon);
        stand.closeSubpath();
        p.fillPath(stand, QColor(22, 24, 30));
        p.setPen(QPen(QColor(44, 46, 54), 3));
        p.drawLine(QPointF(w * 0.07, horizon - h * 0.105), QPointF(w * 0.64, horizon - h * 0.135));
        p.setPen(Qt::NoPen);
        // Three rows of 46 windows. The term with i in y lifts each window a little above the one
        // to its left, 0.027 of the height over the whole row, so that the rows follow the slope
        // of the roof.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 46; ++i) {
                const double x = w * (0.09 + i * 0.0118);
                const double y = horizon - h * (0.085 - row * 0.025) - i * h * 0.0006;
                // One window in five is dimmer, and the pattern moves by one from row to row: i =
                // 0, 5, 10 in row 0, then i = 1, 6, 11 in row 1, where 1 * 7 + 3 = 10 divides by
                // 5.
                const int glow = ((i * 7 + row * 3) % 5 == 0) ? 90 : 200;
                p.setBrush(QColor(255, 214, 140, glow));
                p.drawRect(QRectF(x, y, w * 0.006, h * 0.009));
            }
        // Light towers.
        for (double x : {0.72, 0.86, 0.97}) {
            // Set anew for each tower, because the glow of the tower before has switched the pen
            // off.
            p.setPen(QPen(QColor(30, 32, 36), 3));
            p.drawLine(QPointF(w * x, horizon), QPointF(w * x, horizon - h * 0.2));
            QRadialGradient glow(QPointF(w * x, horizon - h * 0.2), h * 0.06);
            glow.setColorAt(0, QColor(255, 244, 210, 200));
            glow.setColorAt(1, QColor(255, 244, 210, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(QPointF(w * x, horizon - h * 0.2), h * 0.06, h * 0.06);
        }
        // The lawn, mown in bands.
        QLinearGradient lawn(0, horizon, 0, h);
        lawn.setColorAt(0, QColor(34, 62, 38));
        lawn.setColorAt(1, QColor(14, 30, 18));
        p.fillRect(QRectF(0, horizon, w, h - horizon), lawn);
        for (int band = 0; band < 24; ++band) {
            // Skipping the odd bands leaves twelve faintly lighter stripes with the plain lawn
            // between them.
            if (band % 2) continue;
            const double x0 = w * band / 24.0;
            p.fillRect(QRectF(x0, horizon, w / 24.0, h - horizon), QColor(255, 255, 255, 8));
        }
        // A white rail in front of the stand.
        p.setPen(QPen(QColor(226, 226, 214, 160), 2));
        // Drawn last, so the rail lies over the foot of the stand and the edge of the lawn.
        p.drawLine(QPointF(0, horizon + 2), QPointF(w, horizon + 2));
    }
};

// The tote board: a black board with a gold frame.
class ToteBoardPicture : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The frame's pen is 3 wide and reaches 1.5 beyond the rectangle's edge, so an inset of 2
        // keeps it from being cut off.
        QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        QLinearGradient board(r.topLeft(), r.bottomLeft());
        board.setColorAt(0, QColor(20, 20, 22));
        board.setColorAt(1, QColor(6, 6, 8));
        p.setPen(QPen(QColor(196, 160, 80), 3));
        p.setBrush(board);
        p.drawRoundedRect(r, 8, 8);
        // Bulbs along the top edge.
        p.setPen(Qt::NoPen);
        // The number of bulbs follows the width. On a board 330 wide, r runs from 2 to 328, so the
        // bulbs stand at 14, 30 and so on up to 318, twenty in all.
        for (double x = r.left() + 12; x < r.right() - 8; x += 16) {
            p.setBrush(QColor(255, 210, 110, 210));
            p.drawEllipse(QPointF(x, r.top() + 8), 2.6, 2.6);
        }
    }
};

}  // namespace

// ---- The dots and the oval -------------------------------------------------------------

RaceDot::RaceDot(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    // A dot lies on top of the oval, and this lets the mouse reach what is beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RaceDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 pixels taken off leave room for the outline. The circle stays round and centred even
    // if the box is not square: a box of 20 by 24 gives a circle of 18, set 1 in from the side and
    // 3 from the top.
    const double d = std::min(width(), height()) - 2.0;
    p.setPen(QPen(QColor(20, 20, 20), 1.2));
    p.setBrush(colour_);
    p.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
}

OvalView::OvalView(QWidget* parent) : QWidget(parent) { setMinimumSize(360, 400); }

// Replaces the constructor's full size with the theme's scaled one, so that a small screen can
// shrink the oval too. At a scale of 0.5 the minimum is 180 by 200.
void OvalView::setminimum(double scale) {
    setMinimumSize(static_cast<int>(360 * scale), static_cast<int>(400 * scale));
}

double OvalView::scale() const {
    return std::min(width() / (viewright - viewleft), height() / (viewbottom - viewtop));
}

// Maps a point in twips to the panel and centres the track in the room left over. On a panel of
// 585 by 1000 the scale is 0.1, ox is 0 and oy is (1000 - 670) / 2 = 165, so the view's corner
// (5050, 250) lands at (0, 165). Both `drawtrack` and `Main::binddots` use it, which keeps the
// dots on the track.
QPointF OvalView::place(double x, double y) const {
    const double s = scale();
    const double ox = (width() - (viewright - viewleft) * s) / 2.0;
    const double oy = (height() - (viewbottom - viewtop) * s) / 2.0;
    return {ox + (x - viewleft) * s, oy + (y - viewtop) * s};
}

void OvalView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The dots are placed in pixels by hand and no layout moves them, so the window has to place
    // them again at the new scale.
    emit resized();
}

// The track is drawn once into a pixmap and copied from there, since moving dots make the oval
// repaint often during a race. It is drawn again only when the size in device pixels changes,
// through a resize or a screen with another ratio.
void OvalView::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (track_.size() != pixels) {
        track_ = QPixmap(pixels);
        // Has to come before the painter is made: with the ratio set, `drawtrack` can work in the
        // widget's own coordinates while the pixmap holds the finer pixels. At a ratio of 1.5, a
        // widget of 400 by 400 has a pixmap of 600 by 600.
        track_.setDevicePixelRatio(ratio);
        track_.fill(Qt::transparent);
        QPainter tp(&track_);
        drawtrack(tp);
    }
    QPainter p(this);
    const QRect r = event->rect();
    // Copies only the part that needs painting. The target is in widget coordinates and the source
    // in device pixels, so at a ratio of 2 a patch at (10, 20) is read from (20, 40) at twice its
    // size.
    p.drawPixmap(r, track_, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toRect());
}

// Paints in layers, the track first and the infield over it, so what remains visible of the track
// is a ring. The rail must have at least one point, because the path starts from `rail[0]`.
void OvalView::drawtrack(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const double s = scale();
    const std::vector<TwipPoint> rail = ovalrail();
    QPainterPath inner;
    inner.moveTo(place(rail[0].x, rail[0].y));
    for (std::size_t i = 1; i < rail.size(); ++i) inner.lineTo(place(rail[i].x, rail[i].y));
    inner.closeSubpath();

    // The track: everything within its width outside the rail, and the start below the turn.
    QPainterPathStroker stroker;
    // A stroke lies half on each side of its path, so a stroke of twice the track's width reaches
    // one full width outside the rail. The half that falls inside is covered by the infield.
    stroker.setWidth(2.0 * trackwidth * s);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outer = stroker.createStroke(inner).united(inner);
    const QPointF c0 = place(startchute.left, startchute.top);
    const QPointF c1 = place(startchute.right, startchute.bottom);
    QPainterPath chute;
    chute.addRoundedRect(QRectF(c0, c1), 6 * s * 10, 6 * s * 10);
    // Joined into one shape before it is painted, so the outline runs round both and no line
    // crosses the place where the start meets the track.
    outer = outer.united(chute);

    QRadialGradient surface(place(7600, 3600), (viewbottom - viewtop) * s * 0.6);
    surface.setColorAt(0, QColor(186, 146, 98));
    surface.setColorAt(1, QColor(150, 112, 72));
    p.setPen(QPen(QColor(236, 236, 226), 2.0));
    p.setBrush(surface);
    p.drawPath(outer);

    // The infield, with its pond and its flower bed.
    QLinearGradient grass(place(6000, 1200), place(9000, 5800));
    grass.setColorAt(0, QColor(58, 118, 56));
    grass.setColorAt(1, QColor(36, 88, 40));
    p.setPen(QPen(QColor(250, 250, 244), 2.2));
    p.setBrush(grass);
    p.drawPath(inner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 14));
    // Only the odd bands are drawn, at 2250, 3750 and 5250 twips, each 375 deep, as lighter strips
    // on the grass. The pond and the stand come later and cover them.
    for (int band = 0; band < 6; ++band) {
        const double y0 = 1500 + band * 750;
        if (band % 2) p.drawRect(QRectF(place(6350, y0), place(8950, y0 + 375)));
    }
    QRadialGradient pond(place(7560, 3000), 700 * s);
    pond.setColorAt(0, QColor(86, 146, 190));
    pond.setColorAt(1, QColor(40, 86, 130));
    p.setBrush(pond);
    p.drawEllipse(place(7560, 3000), 520 * s, 820 * s);
    // The judges' stand beside the finish, inside the rail.
    p.setBrush(QColor(236, 230, 212));
    p.drawRect(QRectF(place(8700, 2050), place(8980, 2420)));
    p.setBrush(QColor(150, 40, 40));
    p.drawRect(QRectF(place(8660, 1990), place(9020, 2070)));

    // The lanes, faintly, along the straights where the field spreads.
    p.setPen(QPen(QColor(255, 255, 255, 34), 1.0, Qt::DashLine));
    // Lanes are counted outward from the x of the first rail point, so these lines depend on which
    // point `ovalrail` puts first.
    for (int lane = 1; lane <= 6; ++lane) {
        const double x = rail[0].x + lane * laneapart;
        p.drawLine(place(x, 2450), place(x, 4900));
    }

    // The finish line `Line1` and its pole.
    p.setPen(QPen(QColor(250, 250, 250), std::max(2.0, 30 * s)));
    p.drawLine(place(finishfrom.x, finishfrom.y), place(finishto.x, finishto.y));
    p.setPen(QPen(QColor(200, 30, 30), std::max(1.0, 12 * s)));
    p.drawLine(place(finishfrom.x, finishfrom.y), place(finishto.x, finishto.y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(place(finishto.x, finishto.y), 45 * s, 45 * s);
    QFont f = font();
    // The lettering shrinks with the track but stays at 9 pixels or more. A scale of 0.1 gives 17;
    // a scale of 0.05 gives 8, which is raised to 9.
    f.setPixelSize(std::max(9, static_cast<int>(170 * s)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 240, 200));
    p.drawText(place(finishto.x - 560, finishto.y - 110), "FINISH");
    p.setPen(QColor(255, 240, 200, 170));
    p.drawText(place(startchute.left + 60, startchute.bottom + 230), "START");
}

// ---- The window ------------------------------------------------------------------------

Main::Main(GameContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx), look_(designsize, screenarea(ctx)) {
    setObjectName("Main");
    // The raceway has no caption of its own.
    setWindowTitle(QString());
    buildcontrols();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(racewaytimerms);
    connect(Timer1, &QTimer::timeout, this, &Main::Timer1_Timer);
    racetimer = new QTimer(this);
    racetimer->setObjectName("racetimer");
    racetimer->setInterval(frameinterval);
    connect(racetimer, &QTimer::timeout, this, &Main::raceframe);
    // The two openers are replaceable members, and their callers test for an empty one before the
    // call, so the window can also run without opening a chart or a card.
    openchart = [this] { showpostrace(ctx_, this); };
    openhorsecard = [this](int post) {
        const auto p = static_cast<std::size_t>(post);
        // The `ui::` is needed, since the member of the same name would otherwise hide the free
        // function. The horse's entry goes along with its name.
        ui::openhorsecard(ctx_, this, rw_.horseinrace[p], rw_.raceentries[p]);
    };
}

// Lays out three columns: the card, the oval with the finish list, and the boards with the
// buttons. Only the middle one has a stretch factor, so spare width goes to the oval. The widgets
// are made once here and later filled by `bind`, whatever the number of horses in a race.
void Main::buildcontrols() {
    auto* outerlayout = new QVBoxLayout(this);
    outerlayout->setContentsMargins(0, 0, 0, 0);
    auto* back = new RacewayBackground;
    outerlayout->addWidget(back);
    back->setStyleSheet(look_.text(colours::ink));
    back->setFont(look_.face(13));

    auto* root = new QHBoxLayout(back);
    const QString heading = look_.text(colours::gold, 13, true);
    root->setContentsMargins(look_.px(14), look_.px(12), look_.px(14), look_.px(12));
    root->setSpacing(look_.px(12));

    // --- The race card -----------------------------------------------------------------
    QFrame* card = panel(look_, "cardpanel");
    auto* cardlayout = new QVBoxLayout(card);
    cardlayout->setContentsMargins(look_.px(12), look_.px(10), look_.px(12), look_.px(10));
    cardlayout->setSpacing(4);
    auto* titlerow = new QHBoxLayout;
    racetype = label("racetype", {}, look_.text(colours::gold, 22, true));
    // A long title takes the room the card has; it never widens the card.
    racetype->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* pursebox = new QVBoxLayout;
    auto* purseheading = label("Label1", "PURSE", look_.text(colours::caption, 11, true));
    lblpurse = label("lblpurse", {}, look_.text(colours::bright, 20, true));
    pursebox->addWidget(purseheading, 0, Qt::AlignRight);
    pursebox->addWidget(lblpurse, 0, Qt::AlignRight);
    titlerow->addWidget(racetype, 1);
    titlerow->addLayout(pursebox);
    cardlayout->addLayout(titlerow);
    lblDay = label("lblDay", {}, look_.text(colours::caption, 13));
    lblRace = label("lblRace", {}, look_.text(colours::caption, 13));
    auto* dayrow = new QHBoxLayout;
    dayrow->addWidget(lblDay);
    dayrow->addSpacing(look_.px(16));
    dayrow->addWidget(lblRace);
    dayrow->addStretch(1);
    cardlayout->addLayout(dayrow);
    // Shown only on the card of a race that will not be run.
    lblnotrun = label("lblnotrun", {}, look_.text(colours::warning, 13, true));
    lblnotrun->setWordWrap(true);
    lblnotrun->setVisible(false);
    cardlayout->addWidget(lblnotrun);

    Label2 = label("Label2", claimhelptext, look_.text(colours::caption, 11));
    Label2->setWordWrap(true);

    Label11 = label("Label11", viewpastheading, look_.text(colours::caption, 12, true));
    auto* pastrow = new QHBoxLayout;
    pastrow->setSpacing(5);
    pastrow->addWidget(Label11);
    pastrow->addSpacing(look_.px(8));
    for (int i = 0; i < 12; ++i) {
        auto* l = new ClickLabel(QString::number(i + 1));
        l->setObjectName(QString("lblviewpast_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(look_.px(36), look_.px(24));
        l->setStyleSheet(QString("QLabel { color: %1; background: rgba(60, 50, 30, 200); border: 1px solid %2;"
                                 " border-radius: 4px; font-size: %3px; font-weight: bold; }")
                             .arg(css(colours::gold), css(colours::brass))
                             .arg(look_.px(13)));
        lblviewpast[static_cast<std::size_t>(i)] = l;
        pastrow->addWidget(l);
        // The labels show 1 to 12, while the handler is given the index from 0 to 11.
        connect(l, &ClickLabel::clicked, this, [this, i] { lblviewpast_Click(i); });
    }
    pastrow->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(look_.px(10));
    grid->setVerticalSpacing(0);
    for (int p = 0; p < 10; ++p) {
        const auto i = static_cast<std::size_t>(p);
        // A post takes three grid rows: the name, the line under it and a gap. Row 0 is left for
        // the claim help, so p = 2 uses rows 7 and 8 and has its gap in row 9.
        const int row = 3 * p + 1;
        auto* key = new QFrame;
        key->setObjectName(QString("Shape2_%1").arg(p));
        key->setFixedSize(look_.px(24), look_.px(24));
        key->setStyleSheet(look_.key(dotcolour(p), 24));
        Shape2[i] = key;
        // Not kept in a member, because a post's number does not change from race to race.
        auto* postnumber = label(QString("post_%1").arg(p), QString::number(p + 1),
                                 look_.text(colours::caption, 11, true));

        horseinrace[i] = new ClickLabel;
        horseinrace[i]->setObjectName(QString("horseinrace_%1").arg(p));
        horseinrace[i]->setFont(look_.mono(16, true));
        horseinrace[i]->setStyleSheet(look_.text(colours::bright));
        theowner[i] = label(QString("theowner_%1").arg(p), {}, look_.text(colours::owner));
        theowner[i]->setFont(look_.mono(11));
        jockeyracing[i] = label(QString("jockeyracing_%1").arg(p), {}, look_.text(colours::pale));
        jockeyracing[i]->setFont(look_.mono(11));
        // Every column is as wide as its longest text from the start, so the card keeps its
        // width when it fills and when the drivers go up, and the oval beside it stays put.
        horseinrace[i]->setFixedWidth(textwidth(look_.mono(16, true), 20));
        theowner[i]->setFixedWidth(textwidth(look_.mono(11), 13));
        jockeyracing[i]->setFixedWidth(textwidth(look_.mono(11), 25));
        records[i] = label(QString("records_%1").arg(p), recordsheading, look_.text(colours::faint));
        records[i]->setFont(look_.mono(12));
        // The counts stand under the heading's columns: "Rc  Wn Pl Sw".
        auto counts = new QHBoxLayout;
        counts->setSpacing(0);
        counts->setContentsMargins(0, 0, 0, 0);
        const QFontMetrics columnfont(look_.mono(12));
        // Widths in characters, so that the counts begin where the heading's words do: after 4, 7
        // and 10 characters for the second, third and fourth.
        const std::array<int, 4> columns{4, 3, 3, 2};
        const std::array<const char*, 4> countnames{"horraces", "horwins", "horplace", "horshow"};
        // Pointers to the four member arrays let one loop make the labels and store each in the
        // array that `bind` will write to.
        const std::array<std::array<QLabel*, 10>*, 4> countarrays{&horraces, &horwins, &horplace, &horshow};
        for (std::size_t c = 0; c < 4; ++c) {
            QLabel* l = label(QString("%1_%2").arg(countnames[c]).arg(p));
            l->setFont(look_.mono(12, true));
            l->setFixedWidth(columnfont.horizontalAdvance(QString(columns[c], 'x')));
            (*countarrays[c])[i] = l;
            counts->addWidget(l);
        }
        counts->addStretch(1);
        horprize[i] = label(QString("horprize_%1").arg(p), {}, look_.text(colours::money, 0, true));
        horprize[i]->setFont(look_.mono(14, true));
        horprize[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        horprize[i]->setFixedWidth(textwidth(look_.mono(14, true), 11));
        Claimhorse[i] = checkbox(look_, QString("Claimhorse_%1").arg(p));
        Claimhorse[i]->setFont(look_.mono(12));
        // The 30 pixels beyond the twenty characters make room for the tick box itself.
        Claimhorse[i]->setFixedWidth(textwidth(look_.mono(12), 20) + 30);

        auto* who = new QHBoxLayout;
        who->setSpacing(10);
        who->setContentsMargins(0, 0, 0, 0);
        who->addWidget(theowner[i]);
        who->addWidget(jockeyracing[i], 1);

        auto* keybox = new QVBoxLayout;
        keybox->setSpacing(0);
        keybox->addWidget(key, 0, Qt::AlignHCenter);
        keybox->addWidget(postnumber, 0, Qt::AlignHCenter);
        keybox->addStretch(1);
        // The key and its number span both text rows of the post, as do the prize and the claim
        // box further right.
        grid->addLayout(keybox, row, 0, 2, 1);
        grid->addWidget(horseinrace[i], row, 1);
        grid->addLayout(who, row + 1, 1);
        grid->addWidget(records[i], row, 2);
        grid->addLayout(counts, row + 1, 2);
        grid->addWidget(horprize[i], row, 3, 2, 1);
        grid->addWidget(Claimhorse[i], row, 4, 2, 1);
        grid->setRowMinimumHeight(row, look_.px(24));
        grid->setRowMinimumHeight(row + 1, look_.px(20));
        // The last post needs no gap beneath it.
        if (p < 9) grid->setRowMinimumHeight(row + 2, look_.px(22));
        connect(horseinrace[i], &ClickLabel::clicked, this, [this, p] { horseinrace_Click(p); });
        // A tick goes straight into `rw_`, where the race functions find it. `bind` blocks this
        // signal while it writes the other way.
        connect(Claimhorse[i], &QCheckBox::toggled, this, [this, i](bool on) { rw_.Claimhorse.ticked[i] = on; });
    }
    // The help stands over the claim boxes, no wider than they are.
    Label2->setMaximumWidth(Claimhorse[0]->width());
    grid->addWidget(Label2, 0, 4);
    cardlayout->addLayout(grid);
    cardlayout->addStretch(1);
    cardlayout->addLayout(pastrow);
    root->addWidget(card, 0);

    // --- The oval and the finish list --------------------------------------------------
    auto* middle = new QVBoxLayout;
    middle->setSpacing(look_.px(8));
    QFrame* ovalframe = panel(look_, "ovalpanel");
    auto* ovallayout = new QVBoxLayout(ovalframe);
    ovallayout->setContentsMargins(6, 6, 6, 6);
    oval = new OvalView;
    oval->setminimum(look_.scale());
    oval->setObjectName("oval");
    ovallayout->addWidget(oval);
    for (int p = 0; p < 10; ++p) {
        // The dots are children of the oval and belong to no layout; `binddots` gives them their
        // place and size. They stay hidden until the race state says otherwise.
        auto* dot = new RaceDot(dotcolour(p), oval);
        dot->setObjectName(QString("Shape1_%1").arg(p));
        dot->hide();
        Shape1[static_cast<std::size_t>(p)] = dot;
    }
    // Connected after the dots exist, since the slot uses all ten of them.
    connect(oval, &OvalView::resized, this, &Main::binddots);
    autoannounce = label("autoannounce");
    // The height is fixed so that an announcement coming or going does not move the oval below it.
    autoannounce->setFixedHeight(look_.px(34));
    autoannounce->setFont(look_.mono(16, true));
    autoannounce->setAlignment(Qt::AlignCenter);
    middle->addWidget(autoannounce);
    middle->addWidget(ovalframe, 1);
    QFrame* finish = panel(look_, "finishpanel");
    auto* finishlayout = new QVBoxLayout(finish);
    finishlayout->setContentsMargins(look_.px(10), look_.px(8), look_.px(10), look_.px(8));
    auto* finishhead = new QHBoxLayout;
    // `Shape2` holds three groups: 0 to 9 are the keys on the card, 10 to 19 those on the odds
    // board, and 20 is this bar beside the heading.
    Shape2[20] = new QFrame;
    Shape2[20]->setObjectName("Shape2_20");
    Shape2[20]->setFixedSize(look_.px(26), 4);
    Shape2[20]->setStyleSheet("QFrame { background: " + css(colours::gold) + "; }");
    Label9 = label("Label9", racewayheading, heading);
    finishhead->addWidget(Shape2[20]);
    finishhead->addWidget(Label9);
    finishhead->addStretch(1);
    finishlayout->addLayout(finishhead);
    List1 = new QListWidget;
    List1->setObjectName("List1");
    List1->setFont(look_.mono(12));
    List1->setStyleSheet(look_.list());
    // Room for ten lines, measured after the font has been set, because the scroll bar is switched
    // off.
    List1->setMinimumHeight(10 * (List1->fontMetrics().lineSpacing() + 2) + 8);
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setFocusPolicy(Qt::NoFocus);
    finishlayout->addWidget(List1);
    middle->addWidget(finish);
    root->addLayout(middle, 1);

    // --- The tote board, the odds board, the finish list and the buttons ---------------
    auto* right = new QVBoxLayout;
    right->setSpacing(look_.px(8));
    Picture1 = new ToteBoardPicture;
    Picture1->setObjectName("Picture1");
    Picture1->setMinimumSize(look_.px(330), look_.px(190));
    auto* tote = new QGridLayout(Picture1);
    tote->setContentsMargins(look_.px(16), look_.px(20), look_.px(16), look_.px(12));
    tote->setHorizontalSpacing(look_.px(12));
    tote->setVerticalSpacing(2);
    const QString caption = look_.text(colours::caption, 11, true);
    const QString digits = look_.text(colours::tote);
    // The tote's changing fields share one style and differ in name and letter size; `bind` and
    // `bindrace` fill them in.
    auto totefield = [&](const char* name, int pixels) {
        QLabel* l = label(name, {}, digits);
        l->setFont(look_.mono(pixels, true));
        return l;
    };
    Label12 = totefield("Label12", 44);
    Label12->setAlignment(Qt::AlignCenter);
    lblfq = totefield("lblfq", 17);
    lblsq = totefield("lblsq", 17);
    lbltq = totefield("lbltq", 17);
    lblfin = totefield("lblfin", 17);
    Label13 = totefield("Label13", 17);
    tote->addWidget(label("Label3", "RACE", caption), 0, 0, Qt::AlignCenter);
    // Spans the four rows beside the quarter times, so the race number can be much larger than
    // they are.
    tote->addWidget(Label12, 1, 0, 4, 1);
    tote->addWidget(label("Label4", "1/4", caption), 0, 1);
    tote->addWidget(lblfq, 0, 2);
    tote->addWidget(label("Label5", "1/2", caption), 1, 1);
    tote->addWidget(lblsq, 1, 2);
    tote->addWidget(label("Label7", "3/4", caption), 2, 1);
    tote->addWidget(lbltq, 2, 2);
    tote->addWidget(label("Label8", "FIN", caption), 3, 1);
    tote->addWidget(lblfin, 3, 2);
    tote->addWidget(label("Label14", "TRACK", caption), 4, 1);
    tote->addWidget(Label13, 4, 2);
    tote->setColumnStretch(2, 1);
    right->addWidget(Picture1);

    QFrame* odds = panel(look_, "oddspanel");
    auto* oddslayout = new QGridLayout(odds);
    oddslayout->setContentsMargins(look_.px(10), look_.px(8), look_.px(10), look_.px(8));
    oddslayout->setHorizontalSpacing(look_.px(8));
    oddslayout->setVerticalSpacing(1);
    Label6 = label("Label6", oddsboardheading, heading);
    Label15 = label("Label15", oddsboardheading, heading);
    oddslayout->addWidget(Label6, 0, 0, 1, 2);
    oddslayout->addWidget(Label15, 0, 2, Qt::AlignRight);
    for (int p = 0; p < 10; ++p) {
        const auto i = static_cast<std::size_t>(p);
        auto* key = new QFrame;
        key->setObjectName(QString("Shape2_%1").arg(10 + p));
        key->setFixedSize(look_.px(14), look_.px(14));
        key->setStyleSheet(look_.key(dotcolour(p), 14));
        Shape2[10 + i] = key;
        hisodds[i] = label(QString("hisodds_%1").arg(p));
        hisodds[i]->setFont(look_.mono(12));
        hisodds[i]->setFixedWidth(textwidth(look_.mono(12), 20));
        actualodds[i] = label(QString("actualodds_%1").arg(p), {}, look_.text(colours::tote));
        actualodds[i]->setFont(look_.mono(13, true));
        actualodds[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row 0 holds the two headings, so post p stands in row p + 1.
        oddslayout->addWidget(key, p + 1, 0);
        oddslayout->addWidget(hisodds[i], p + 1, 1);
        oddslayout->addWidget(actualodds[i], p + 1, 2);
    }
    oddslayout->setColumnStretch(1, 1);
    right->addWidget(odds);


    QFrame* controls = panel(look_, "controlpanel");
    auto* controllayout = new QVBoxLayout(controls);
    controllayout->setContentsMargins(look_.px(10), look_.px(10), look_.px(10), look_.px(10));
    Command3 = new QPushButton(nextracecaption);
    Command3->setObjectName("Command3");
    Command3->setMinimumHeight(look_.px(40));
    Command3->setStyleSheet(look_.button(17));
    Showhorses = checkbox(look_, "Showhorses", showhorsescaption);
    Highspeed = checkbox(look_, "Highspeed", highspeedcaption);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(Showhorses);
    boxes->addWidget(Highspeed);
    controllayout->addWidget(Command3);
    controllayout->addLayout(boxes);
    right->addWidget(controls);
    right->addStretch(1);
    root->addLayout(right, 0);

    connect(Command3, &QPushButton::clicked, this, &Main::Command3_Click);
    // Both switches are written to `rw_` as soon as they are toggled, so the next race step reads
    // the present choice without asking the widgets.
    connect(Showhorses, &QCheckBox::toggled, this, [this](bool on) { rw_.Showhorses = on; });
    connect(Highspeed, &QCheckBox::toggled, this, [this](bool on) { rw_.Highspeed = on; });
}

// `loaded_` is set only after the raceway has been read. Until then `Command3_Click` does nothing
// and closing the window runs no races, so a failed read cannot lead to a day being played from an
// empty state.
void Main::load() {
    guarded(ctx_, [this] {
        rw_ = loadraceway(ctx_.folder, ctx_.rng, ctx_.seeder);
        loaded_ = true;
        bind();
    });
    if (ctx_.ended) return;
    // From here the day can move on by itself, as each tick may ask for the next race.
    Timer1->start();
}

// Places the ten dots from their twips in `rw_`. It runs on every refresh and also when the oval
// changes size, so it works from the state alone and not from where a dot was before.
void Main::binddots() {
    const double s = oval->scale();
    for (std::size_t p = 0; p < 10; ++p) {
        const DotView& d = rw_.Shape1[p];
        RaceDot* dot = Shape1[p];
        // The dot's circle is centred in its box; it is drawn a little larger than the track's
        // scale would make it, so that a watcher can follow it.
        const double size = std::max(10.0, dotdiameter * s * 1.35);
        // The centre is mapped, not the corner, so the enlarged circle grows evenly round the
        // horse's true position. With a centre at x = 100 and a size of 13.5, the box starts at
        // 93.25, rounded to 93, and is 14 wide.
        const QPointF c = oval->place(d.left + dotwidth / 2.0, d.top + dotheight / 2.0);
        dot->setGeometry(static_cast<int>(std::lround(c.x() - size / 2)), static_cast<int>(std::lround(c.y() - size / 2)),
                         static_cast<int>(std::lround(size)), static_cast<int>(std::lround(size)));
        dot->setVisible(d.visible);
    }
}

// The part of the refresh that a running race needs, called for each frame, so it leaves out the
// card, the odds and the style sheets.
void Main::bindrace() {
    lblfq->setText(shown(rw_.tote.lblfq));
    lblsq->setText(shown(rw_.tote.lblsq));
    lbltq->setText(shown(rw_.tote.lbltq));
    lblfin->setText(shown(rw_.tote.lblfin));
    // The list is rebuilt only when its number of lines differs from the state's, so frames in
    // which no horse is added leave it untouched.
    if (List1->count() != static_cast<int>(rw_.List1.size())) {
        List1->clear();
        for (const std::string& line : rw_.List1) List1->addItem(shown(line));
    }
    binddots();
}

// Copies the whole state to the widgets and ends with the part that `bindrace` covers. It is meant
// for changes of state, such as a new race or the end of one, and not for single frames.
void Main::bind() {
    racetype->setText(shown(rw_.racetype));
    lblpurse->setText(shown(rw_.lblpurse));
    Label12->setText(shown(rw_.Label12));
    Label13->setText(shown(rw_.Label13));
    lblDay->setText(shown(rw_.lblDay));
    lblRace->setText(shown(rw_.lblRace));
    lblnotrun->setText(shown(rw_.lblnotrun));
    lblnotrun->setVisible(!rw_.lblnotrun.empty());
    autoannounce->setText(shown(rw_.autoannounce));
    // The frame and background go away with the text, so an empty announcement leaves no bare box
    // above the oval.
    autoannounce->setStyleSheet(rw_.autoannounce.empty()
                                    ? "QLabel { background: transparent; }"
                                    : QString("QLabel { color: %1; background: rgba(60, 40, 10, 230); border: 1px solid"
                                              " %2; border-radius: 6px; padding: 2px 10px; }")
                                          .arg(css(colours::alert), css(colours::gold)));
    for (std::size_t p = 0; p < 10; ++p) {
        horseinrace[p]->setText(shown(rw_.horseinrace[p]));
        theowner[p]->setText(shown(rw_.theowner[p]));
        jockeyracing[p]->setText(shown(rw_.jockeyracing[p]));
        horraces[p]->setText(shown(rw_.horraces[p]));
        horwins[p]->setText(shown(rw_.horwins[p]));
        horplace[p]->setText(shown(rw_.horplace[p]));
        horshow[p]->setText(shown(rw_.horshow[p]));
        horprize[p]->setText(shown(rw_.horprize[p]));
        hisodds[p]->setText(shown(rw_.hisodds[p]));
        actualodds[p]->setText(shown(rw_.actualodds[p]));
        // `setChecked` would emit `toggled`, whose handler writes into `rw_`. Blocking it keeps
        // the refresh going one way, from the state to the widget.
        const QSignalBlocker block(Claimhorse[p]);
        Claimhorse[p]->setText(shown(rw_.Claimhorse.caption[p]));
        Claimhorse[p]->setChecked(rw_.Claimhorse.ticked[p]);
        // The state's permission is not enough by itself: during a race the box stays locked, as
        // in `setracing`.
        Claimhorse[p]->setEnabled(!racing_ && rw_.Claimhorse.enabled[p]);
    }
    for (std::size_t i = 0; i < 12; ++i) lblviewpast[i]->setVisible(rw_.lblviewpast[i]);
    {
        const QSignalBlocker a(Showhorses), b(Highspeed);
        Showhorses->setChecked(rw_.Showhorses);
        Highspeed->setChecked(rw_.Highspeed);
    }
    bindrace();
}

// Switches between waiting and racing. One timer is stopped as the other takes over, so the day's
// clock cannot call for the next race while frames are still running. The controls are locked for
// the length of the race.
void Main::setracing(bool on) {
    racing_ = on;
    Command3->setEnabled(!on);
    Showhorses->setEnabled(!on);
    Highspeed->setEnabled(!on);
    for (std::size_t p = 0; p < 10; ++p) {
        // Unlocking goes back to what the state allows for each post and does not simply enable
        // every box.
        Claimhorse[p]->setEnabled(!on && rw_.Claimhorse.enabled[p]);
        horseinrace[p]->setEnabled(!on);
    }
    for (ClickLabel* l : lblviewpast) l->setEnabled(!on);
    if (on) {
        Timer1->stop();
        racetimer->start();
    } else {
        racetimer->stop();
        // Once the day or the game has ended, no timer is left running.
        if (!rw_.dayended && !ctx_.ended) Timer1->start();
    }
}

// Acts on the result of a race step, whether it came from the button, the timer or a frame. The
// checks run in a fixed order: an ended game first, then a race under way, then the end of the
// day, and last a chart waiting to be shown.
void Main::after(RacewayState state) {
    if (ctx_.ended) {
        racetimer->stop();
        Timer1->stop();
        return;
    }
    if (state == RacewayState::racing) {
        // Only the change into racing goes through `setracing`; a call while the race is already
        // on would just start the frame timer over again.
        if (!racing_) setracing(true);
        bind();
        return;
    }
    // Comes before `bind`, which reads `racing_` to decide whether the claim boxes may be used.
    if (racing_) setracing(false);
    bind();
    if (state == RacewayState::dayended) {
        Timer1->stop();
        // The hub takes the raceway's place. Nothing after this may touch the day, hence the
        // return.
        openwindow<Kestmoor>(ctx_, this);
        return;
    }
    if (rw_.chartwindow) {
        // Cleared before the chart opens, so one request opens one chart even if `after` runs
        // again later.
        rw_.chartwindow = false;
        showchart();
    }
}

void Main::showchart() {
    if (!openchart) return;
    // The chart may tell the player in a box that it is not on file; the day must not run on
    // under the box.
    Timer1->stop();
    openchart();
    // Checked afresh after the chart, since the timer may run only while the window is waiting
    // with a day still to play.
    if (!racing_ && !rw_.dayended && !ctx_.ended) Timer1->start();
}

// Also the path the timer takes, so a press and a tick behave alike. `state` starts as waiting: if
// the guarded step does not get as far as setting it, `after` treats the raceway as standing
// between races.
void Main::Command3_Click() {
    if (racing_ || !loaded_) return;
    RacewayState state = RacewayState::waiting;
    guarded(ctx_, [&] { state = nextrace(rw_, ctx_.rng); });
    after(state);
}

void Main::raceframe() {
    // A frame tick that was still pending when the race stopped is dropped here.
    if (!racing_) return;
    RacewayState state = RacewayState::racing;
    guarded(ctx_, [&] { state = racetick(rw_, ctx_.rng); });
    // An ordinary frame ends with the small refresh. Only the last one, or an ended game, goes on
    // to `after`, which unlocks the controls and does the full refresh.
    if (state == RacewayState::racing && !ctx_.ended) {
        bindrace();
        return;
    }
    after(state);
}

void Main::Timer1_Timer() {
    // `timerfires` is not asked at all during a race, because the test for racing comes first.
    if (!racing_ && timerfires(rw_)) Command3_Click();
}

// `viewpast` says whether a chart was written for that race. Only then is it opened, so a click
// without one leaves the window and its timer alone.
void Main::lblviewpast_Click(int i) {
    if (racing_) return;
    bool written = false;
    guarded(ctx_, [&] { written = viewpast(rw_, i); });
    if (written) showchart();
}

void Main::horseinrace_Click(int i) {
    if (racing_) return;
    bool written = false;
    guarded(ctx_, [&] { written = horseclick(rw_, i); });
    // This is the replaceable member and not the free function, so it is tested before the call.
    // It is given the post, from which it looks up the name and the entry.
    if (written && openhorsecard) openhorsecard(i);
}

void Main::closeEvent(QCloseEvent* event) {
    // Both timers stop before the decision below, so neither can start or move a race while the
    // rest of the day is being run or after the window has been closed.
    racetimer->stop();
    Timer1->stop();
    // With the game ended, no day loaded or the day already over, there is nothing left to run,
    // and the window simply closes. The last case is also the ordinary way back to the hub.
    if (ctx_.ended || !loaded_ || rw_.dayended) {
        event->accept();
        return;
    }
    // Closed before the day's end: the rest of the day runs unwatched and the day ends as
    // pressing through would have ended it, so nothing of it is ever run twice; then the
    // game ends, and the next start opens on the next day.
    racing_ = false;
    guarded(ctx_, [this] { closeraceway(rw_, ctx_.rng); });
    event->accept();
    QCoreApplication::quit();
}

}  // namespace trevalon::ui
