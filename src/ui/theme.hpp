#pragma once
// The game's one look. Every window takes its colours, faces and styles from here, so the
// windows read as one game; and every size here is scaled for the screen the window is shown
// on, so a window laid out for a large screen still fits a 1280 x 720 one.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>

class QCheckBox;
class QWidget;

namespace trevalon::ui {

// The game's colours.
namespace colours {
inline const QColor ink{0xf4, 0xef, 0xe2};        // text on the dark panels
inline const QColor bright{0xff, 0xf6, 0xdc};     // titles and the names that matter
inline const QColor gold{0xff, 0xd2, 0x7a};       // headings, labels used as buttons
inline const QColor alert{0xff, 0xde, 0x59};      // what the player must not miss
inline const QColor pale{0xff, 0xe1, 0xa0};       // race titles, drivers, list headings
inline const QColor notice{0xff, 0xe9, 0xa8};     // the newspaper notice
inline const QColor champion{0xff, 0xf3, 0xc4};   // the top stable of the year
inline const QColor caption{0xc9, 0xb9, 0x8a};    // small captions over figures
inline const QColor owner{0xb9, 0xc7, 0xa9};      // owners beside their horses
inline const QColor faint{0x8f, 0x9f, 0x80};      // column headings on a card
inline const QColor money{0xa8, 0xe0, 0xa0};      // purses and winnings
inline const QColor tote{0xff, 0xb4, 0x3a};       // the tote board's and odds board's figures
inline const QColor brass{0x8a, 0x7a, 0x4a};      // frames of boards and of labels used as buttons
inline const QColor rim{0x6d, 0x7d, 0x5a};        // frames of panels and lists
inline const QColor button{0x8a, 0x6a, 0x2e};     // a button's face, a chosen row
inline const QColor buttonlit{0xa0, 0x7a, 0x36};  // a button under the pointer
inline const QColor panel{14, 22, 17, 246};       // the dark panels
inline const QColor band{16, 24, 18, 175};        // a dark band behind text over a picture
inline const QColor listback{14, 22, 17, 215};    // lists over a picture
inline const QColor listalternate{36, 50, 38, 225};
inline const QColor disabled{140, 136, 120};
inline const QColor markbox{0xff, 0xf6, 0xdc};     // an empty check box or option
inline const QColor markink{0x1d, 0x1a, 0x14};     // a tick, a chosen option's dot
inline const QColor markoff{0x3a, 0x38, 0x30};     // a disabled empty box
inline const QColor markoffset{0x8a, 0x86, 0x78};  // a disabled ticked box
inline const QColor muted{0xe8, 0xd6, 0xa8};      // quiet headings over rows of figures
inline const QColor warning{0xff, 0x8a, 0x7a};    // a retired or dead horse's mark
inline const QColor bar{0xc9, 0x96, 0x2e};        // the bars of a chart
inline const QColor rosette{120, 30, 20, 220};    // the count on a stable's icon
inline const QColor sheet{244, 236, 214, 235};    // the paper of the newspaper and the ledger
inline const QColor sheetrim{0xd9, 0xce, 0xb0};   // the newspaper's scroll bar
inline const QColor sheetmark{0xd8, 0xc4, 0x8e};  // a chosen line on paper
inline const QColor sheetink{0x1d, 0x1a, 0x14};   // print on paper
inline const QColor ledgerink{0x1d, 0x2a, 0x44};  // the ledger's headings
inline const QColor ledgerred{0x7a, 0x1f, 0x14};  // the ledger's totals
inline const QColor figures{0x10, 0x10, 0x10};    // the ledger's figures
}  // namespace colours

// The sizes of one window on one screen. A window is designed at full size for the least
// room it needs (`design`); on a screen with less room every size shrinks alike, never below
// what a player can read, and never grows beyond its design.
class Theme {
public:
    Theme() = default;
    Theme(QSize design, QRect available);

    double scale() const { return scale_; }
    // A size of the design, in pixels on this screen.
    int px(int designpixels) const;

    // The game's faces: a plain one, and the fixed-pitch one in which columns line up.
    QFont face(int designpixels, bool bold = false) const;
    QFont mono(int designpixels, bool bold = false) const;
    // The small print of a horse's race history.
    QFont print(int designpixels) const;

    // Style sheets for the game's recurring pieces.
    // A label's text: its colour, and its size and weight when given.
    QString text(const QColor& colour, int designpixels = 0, bool bold = false) const;
    // Bold text on a dark band over a picture (the hub's caption line, the chart's title).
    QString banner(const QColor& colour, int designpixels) const;
    // Plain text on a dark band over a picture (a window's blurb, a note beside a list).
    QString note(const QColor& colour, int designpixels = 0) const;
    // A label or quiet button used as a button.
    QString link(int designpixels = 13) const;
    // A figure in its own dark box.
    QString value() const;
    // A sum of money: green, or the warning colour when it is below nothing.
    QString money(bool negative, int designpixels = 0, bool bold = true) const;
    // A picture in a brass frame.
    QString framed() const;
    // The whole of a window on the dark panels: its labels, lists, buttons, line edits,
    // radio buttons and the frames named "panel".
    QString page() const;
    // A list printed on paper (the newspaper).
    QString paperlist(int designpixels) const;
    // A quiet button, gold on the dark panels, with `across` design pixels either side of its text.
    QString quiet(int across = 10) const;
    // The window's one main button.
    QString button(int designpixels) const;
    // A dark rounded panel, for the frame whose object name is given.
    QString panel(const QString& objectname) const;
    // Lists on a panel or over a picture, in the fixed-pitch face; with a slim scroll bar.
    QString list() const;
    // The width of a list's slim scroll bar.
    int scrollbarwidth() const { return std::max(8, px(11)); }
    // A round key in a post's colour.
    QString key(const QColor& colour, int designdiameter) const;

    // The boxes of check boxes and radio buttons: an empty box light on the dark panels, a
    // ticked one gold with a dark tick, a chosen option a dark dot with a gold edge, and a disabled one
    // greyed on a dark ground with a broken edge, so none is taken for another.
    QString checkmarks() const;
    // A check box outside a page style, in the same look, its caption in the panels' ink.
    void checkbox(QCheckBox* box) const;

private:
    double scale_ = 1.0;
};

// How much frame a window manager puts round a window (its title bar, mostly): a window sized
// to a screen's available area must leave room for it.
inline constexpr int windowframe = 32;

// The room of the smallest screen the game supports: a window designed for it keeps its
// sizes on every screen.
inline const QSize smallestroom{1280, 720 - windowframe};

// CSS form of a colour, with its alpha where it has one.
QString css(const QColor& colour);

}  // namespace trevalon::ui
