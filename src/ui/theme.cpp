/*
 * Fits the game's design sizes to the screen and writes the fonts and Qt style sheets that use
 * them. The constructor sets one scale, px() applies it to a size, css() writes a colour, and the
 * style methods build their text from these two. Each style method returns whole rules with their
 * own selectors, so results can be joined into one sheet, as page() does. Where two rules of equal
 * weight clash, Qt takes the later one, so the order of joining matters.
 */
#include "ui/theme.hpp"

#include <QCheckBox>
#include <QFontInfo>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace trevalon::ui {

namespace {

// Below this the game's smallest captions stop being readable.
constexpr double leastscale = 0.6;

}  // namespace

// name() writes #rrggbb and drops the alpha, so a colour that is not opaque needs the rgba form.
// Its alpha runs from 0 to 255 here: QColor(20, 30, 22, 210) becomes rgba(20, 30, 22, 210).
QString css(const QColor& colour) {
    if (colour.alpha() == 255) return colour.name();
    return QString("rgba(%1, %2, %3, %4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}

Theme::Theme(QSize design, QRect available) {
    // An empty size would mean a division by zero or a senseless ratio; scale_ then keeps its
    // initial value.
    if (design.isEmpty() || available.isEmpty()) return;
    const double across = static_cast<double>(available.width()) / design.width();
    const double down = static_cast<double>(available.height() - windowframe) / design.height();
    // The tighter direction decides, and the design is never enlarged. Ratios of 0.9 across and
    // 0.75 down give 0.75; 1.4 and 1.2 give 1.0; anything under 0.6 gives 0.6.
    scale_ = std::clamp(std::min(across, down), leastscale, 1.0);
}

int Theme::px(int designpixels) const {
    // Zero and below pass through unscaled, since text() and note() take them to mean that no size
    // is given.
    if (designpixels <= 0) return designpixels;
    // Rounds down so that scaled parts do not add up to more than the room they have: 15 at 0.75
    // is 11. A size of 1 at 0.6 would become 0 and vanish, so 1 is the least.
    return std::max(1, static_cast<int>(std::floor(designpixels * scale_)));
}

// `designpixels` must be above 0 here and in the two methods below, because Qt refuses a pixel
// size of 0 or less. The style hint guides the choice of another font where this family is not
// installed.
QFont Theme::face(int designpixels, bool bold) const {
    QFont f("DejaVu Sans");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(px(designpixels));
    f.setBold(bold);
    return f;
}

QFont Theme::mono(int designpixels, bool bold) const {
    QFont f("DejaVu Sans Mono");
    f.setStyleHint(QFont::Monospace);
    // Asks for equal character widths from a substitute font too; text set in columns depends on
    // them.
    f.setFixedPitch(true);
    f.setPixelSize(px(designpixels));
    f.setBold(bold);
    return f;
}

QFont Theme::print(int designpixels) const {
    QFont f("Times New Roman");
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(px(designpixels));
    return f;
}

// With a size of 0 no font-size is written and the label keeps the size it would have had, as for
// the shops' prices.
QString Theme::text(const QColor& colour, int designpixels, bool bold) const {
    QString s = "QLabel { color: " + css(colour) + ";";
    if (designpixels > 0) s += QString(" font-size: %1px;").arg(px(designpixels));
    if (bold) s += " font-weight: bold;";
    return s + " }";
}

// Unlike text() and note(), this always writes a font size, so 0 would come out as 0px.
QString Theme::banner(const QColor& colour, int designpixels) const {
    return QString("QLabel { color: %1; font-size: %2px; font-weight: bold; background: %3; padding: %4px %5px;"
                   " border-radius: 6px; }")
        .arg(css(colour))
        .arg(px(designpixels))
        .arg(css(colours::band))
        .arg(px(6))
        .arg(px(12));
}

QString Theme::note(const QColor& colour, int designpixels) const {
    QString s = "QLabel { color: " + css(colour) + "; background: " + css(colours::band) + ";";
    if (designpixels > 0) s += QString(" font-size: %1px;").arg(px(designpixels));
    return s + QString(" padding: %1px %2px; border-radius: 4px; }").arg(px(4)).arg(px(8));
}

QString Theme::link(int designpixels) const {
    // A single arg() fills the lowest numbered marker still left, so the calls must follow the
    // numbers. Swapping two of them would put a size where a colour belongs.
    return QString("QLabel, QPushButton { color: %1; background: rgba(20, 30, 22, 210); padding: %2px %3px;"
                   " border: 1px solid %4; border-radius: 4px; font-size: %5px; font-weight: bold; }"
                   " QPushButton:hover { background: rgba(60, 48, 22, 230); }"
                   " QLabel:disabled, QPushButton:disabled { color: %6; }")
        .arg(css(colours::gold))
        .arg(px(4))
        .arg(px(10))
        .arg(css(colours::brass))
        .arg(px(designpixels))
        .arg(css(colours::disabled));
}

QString Theme::value() const {
    return QString("QLabel { color: %1; background: %2; padding: %3px %4px; border-radius: 3px; }")
        .arg(css(colours::bright), css(colours::band))
        .arg(px(2))
        .arg(px(6));
}

QString Theme::money(bool negative, int designpixels, bool bold) const {
    return text(negative ? colours::warning : colours::money, designpixels, bold);
}

// The border is in real pixels and does not shrink with the scale.
QString Theme::framed() const { return "QLabel { border: 2px solid " + css(colours::brass) + "; }"; }

QString Theme::page() const {
    // The sheet for a whole window. Every piece after the first begins with its own selector, and
    // callers append their exceptions at the end, where they win over the rules of equal weight in
    // here.
    return text(colours::ink) + list() + panel("panel") + quiet() +
           QString(" QListWidget:disabled { color: %1; }"
                   " QLineEdit { background: %2; color: %3; border: 1px solid %4; padding: %5px; }"
                   " QRadioButton, QCheckBox { color: %6; }"
                   " QScrollArea { background: transparent; border: none; }")
               .arg(css(colours::disabled), css(colours::panel), css(colours::bright), css(colours::brass))
               .arg(px(3))
               .arg(css(colours::ink)) +
           checkmarks();
}

QString Theme::checkmarks() const {
    // The box follows the scale but stays large enough to hit: at 0.6, px(15) is 9 and 12 is used.
    const int side = std::max(12, px(15));
    // A dot of half the option on its ground.
    const auto dot = [](const QColor& mark, const QColor& ground) {
        // The mark's colour holds out to half the radius, so the dot is half as wide as the box.
        // The short step from 0.5 to 0.6 softens its edge.
        return QString("qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %1, stop:0.5 %1,"
                       " stop:0.6 %2, stop:1 %2)")
            .arg(css(mark), css(ground));
    };
    // Qt reads markers of up to two digits, so filling %1 leaves %10 alone. The radius side / 2 +
    // 1 allows for the border: a side of 12 is 14 across with its 1 pixel lines, and 12 / 2 + 1 =
    // 7 is half of that, a full circle.
    return QString(" QCheckBox::indicator, QRadioButton::indicator { width: %1px; height: %1px;"
                   " background: %2; border: 1px solid %3; }"
                   " QCheckBox::indicator { border-radius: 2px; }"
                   " QRadioButton::indicator { border-radius: %4px; }"
                   " QCheckBox::indicator:hover, QRadioButton::indicator:hover { border-color: %5; }"
                   " QCheckBox::indicator:checked { background: %5; border-color: %6;"
                   " image: url(:/pictures/tick.png); }"
                   " QRadioButton::indicator:checked { background: %7; border-color: %5; }"
                   " QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { background: %8;"
                   " border: 1px dashed %9; }"
                   " QCheckBox::indicator:checked:disabled { background: %9; image: url(:/pictures/tick_disabled.png); }"
                   " QRadioButton::indicator:checked:disabled { background: %10; }"
                   " QCheckBox:disabled, QRadioButton:disabled { color: %9; }")
        .arg(side)
        .arg(css(colours::markbox), css(colours::brass))
        .arg(side / 2 + 1)
        .arg(css(colours::gold), css(colours::markink), dot(colours::markink, colours::markbox), css(colours::markoff),
             css(colours::markoffset), dot(colours::markoff, colours::markoffset));
}

QString Theme::paperlist(int designpixels) const {
    // The marker's number decides, not its place in the text: %7 stands in the first rule but is
    // filled last. The scroll bar stays at least 8 wide, as px(12) at 0.6 would be 7.
    return QString("QListWidget { background: %1; color: %2; border: 2px solid %3; outline: none;"
                   " font-family: serif; font-size: %7px; }"
                   " QListWidget::item:selected { background: %4; color: %2; }"
                   " QScrollBar:vertical { background: %5; width: %6px; margin: 0; }"
                   " QScrollBar::handle:vertical { background: %3; min-height: 24px; border-radius: 4px; }"
                   " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }")
        .arg(css(colours::sheet), css(colours::sheetink), css(colours::brass), css(colours::sheetmark),
             css(colours::sheetrim))
        .arg(std::max(8, px(12)))
        .arg(px(designpixels));
}

// `across` is the side padding in design pixels; a window with many buttons in a row passes a
// small one.
QString Theme::quiet(int across) const {
    return QString("QPushButton { color: %1; background: rgba(20, 30, 22, 220); border: 1px solid %2;"
                   " border-radius: 4px; padding: %3px %4px; font-weight: bold; }"
                   " QPushButton:hover { background: rgba(60, 48, 22, 230); }"
                   " QPushButton:disabled { color: %5; }")
        .arg(css(colours::gold), css(colours::brass))
        .arg(px(3))
        .arg(px(across))
        .arg(css(colours::disabled));
}

// Font and padding follow the scale, while the border and the corner radius stay as written.
QString Theme::button(int designpixels) const {
    return QString("QPushButton { background: %1; color: %2; font-size: %3px; font-weight: bold; border: 1px solid %4;"
                   " border-radius: 6px; padding: %5px %6px; } QPushButton:hover { background: %7; }"
                   " QPushButton:disabled { background: #4a4030; color: #9a9080; border-color: #6a604a; }")
        .arg(css(colours::button))
        .arg(css(colours::bright))
        .arg(px(designpixels))
        .arg(css(colours::gold))
        .arg(px(4))
        .arg(px(18))
        .arg(css(colours::buttonlit));
}

// The name in the selector matters: QLabel is a QFrame too, so a rule for QFrame alone would give
// every label inside the panel its own ground and border.
QString Theme::panel(const QString& objectname) const {
    return QString("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
        .arg(objectname, css(colours::panel), css(colours::rim));
}

// The second background shows only in a list that has alternating row colours turned on. The last
// rule takes away the arrow buttons at the ends of the scroll bar.
QString Theme::list() const {
    return QString("QListWidget { background: %1; alternate-background-color: %2; color: %3; border: 1px solid %4;"
                   " outline: none; }"
                   " QListWidget::item:selected { background: %5; color: %6; }"
                   " QScrollBar:vertical { background: %1; width: %7px; margin: 0; }"
                   " QScrollBar::handle:vertical { background: %8; min-height: 24px; border-radius: 4px; }"
                   " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }")
        .arg(css(colours::listback), css(colours::listalternate), css(colours::ink), css(colours::rim),
             css(colours::button), css(colours::bright))
        .arg(scrollbarwidth())
        .arg(css(colours::brass));
}

// Half the diameter as corner radius makes a disc, provided the caller sizes the frame to
// px(designdiameter) both ways. name() drops any alpha, so the key is opaque.
QString Theme::key(const QColor& colour, int designdiameter) const {
    const int d = px(designdiameter);
    return QString("QFrame { background: %1; border: 1px solid #111; border-radius: %2px; }").arg(colour.name()).arg(d / 2);
}

void Theme::checkbox(QCheckBox* box) const {
    QPalette pal = box->palette();
    // Active and inactive are set alike so that the caption keeps its colour when the window loses
    // the focus.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) pal.setColor(g, QPalette::WindowText, colours::ink);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, colours::disabled);
    box->setPalette(pal);
    // Replaces any sheet the box had. These rules colour the caption only while it is disabled;
    // otherwise it takes the palette set above.
    box->setStyleSheet(checkmarks());
}

}  // namespace trevalon::ui
