/*
 * Draws the player's past seasons as rows of a profit label, a bar and a rank label. load() reads
 * the figures into view_ and fills the texts, while HistoryBoard, the central widget, works out
 * all positions from view_ and its own size. The layout therefore has to be done again both when
 * the figures change and when the board is resized, and place() serves both cases.
 */
#include "ui/frmStableHistory.hpp"

#include "ui/openers.hpp"
#include "ui/widgets.hpp"

#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>

namespace trevalon::ui {

namespace {

constexpr int margin = 24;
constexpr int gap = 10;
constexpr int headingtop = 16;

// The rows are laid out in twips as the bars are measured; whatever a season's profit, its bar
// ends where its rank still fits inside the window.
class HistoryBoard : public PictureBackground {
public:
    HistoryBoard(frmStableHistory& w) : PictureBackground(":/pictures/lists_background.png"), w_(w) {}

    // Sets every position by hand from the current size and view_, so it can run any number of
    // times. The labels must exist, since it measures and moves them.
    void place() {
        const QFontMetrics fm(w_.lblProfit[0]->font());
        // The profit labels need room for the widest amount a season can hold.
        const int labelroom = fm.horizontalAdvance("-$2,147,483,648") + 2 * gap;
        // The bars start at their usual left edge unless the widest profit label needs more room,
        // which pushes them right.
        const int barleft = std::max(profitbarleft / twipsperpixel, labelroom);
        const int rankroom = fm.horizontalAdvance("Ranked # 32767") + 2 * gap;
        // What is left for the longest bar. With a width of 1000, barleft 150 and rankroom 130 it
        // is 1000 - 150 - 130 - 24 = 696. A very narrow window gives 0, which also keeps the clamp
        // below in order.
        const int barroom = std::max(0, width() - barleft - rankroom - margin);

        // The headings take their text's size first, because the centring below reads their
        // widths.
        w_.Label1->adjustSize();
        w_.Label2->adjustSize();
        w_.Label1->move((width() - w_.Label1->width()) / 2, headingtop);
        const int subtop = headingtop + w_.Label1->height() + 6;
        w_.Label2->move((width() - w_.Label2->width()) / 2, subtop);
        const int top = subtop + w_.Label2->height() + 18;
        // The rows share the height under the headings. With ten seasons, a height of 600 and top
        // at 100 a row gets (600 - 100 - 24) / 10 = 47 pixels, and its bar 47 * 3 / 5 = 28.
        const int rowheight = std::clamp((height() - top - margin) / stablehistoryseasons, 20, 64);
        const int barheight = std::max(8, rowheight * 3 / 5);
        for (int r = 0; r < stablehistoryseasons; ++r) {
            const auto i = static_cast<std::size_t>(r);
            const int y = top + r * rowheight;
            const std::int64_t twips = w_.view().rows[i].shpProfit;
            // A loss is negative and becomes 0, so its bar is hidden below. The clamp works in 64
            // bits, so a huge profit is cut to barroom before the cast to int.
            const int bar = static_cast<int>(std::clamp<std::int64_t>(twips / twipsperpixel, 0, barroom));
            w_.lblProfit[i]->setGeometry(margin / 2, y, barleft - gap - margin / 2, rowheight);
            w_.shpProfit[i]->setGeometry(barleft, y + (rowheight - barheight) / 2, bar, barheight);
            w_.shpProfit[i]->setVisible(bar > 0);
            // The rank follows the bar's end. At the longest bar of the example above it ends at
            // 150 + 696 + 10 + 120 = 976, just the margin short of 1000.
            w_.lblrank[i]->setGeometry(barleft + bar + gap, y, rankroom - gap, rowheight);
        }
        // The line keeps its distance from the bars' left edge even where barleft was pushed
        // right.
        const int linex = barleft + (historylineleft - profitbarleft) / twipsperpixel;
        w_.Line1->setGeometry(linex, top - 6, 2, stablehistoryseasons * rowheight + 12);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        PictureBackground::resizeEvent(event);
        place();
    }

private:
    frmStableHistory& w_;
};

// The parent owns the label and deletes it.
QLabel* label(QWidget* parent, const QString& name, const QString& style) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setStyleSheet(style);
    return l;
}

}  // namespace

frmStableHistory::frmStableHistory(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmStableHistory");
    setWindowTitle("History And Accomplishments");
    mnuExit = menuBar()->addAction("Exit");
    mnuExit->setObjectName("mnuExit");
    connect(mnuExit, &QAction::triggered, this, &frmStableHistory::mnuExit_Click);

    const Theme look(smallestroom, screenarea(ctx_));
    auto* board = new HistoryBoard(*this);
    setCentralWidget(board);
    Label1 = label(board, "Label1", look.text(colours::gold, 24, true));
    Label2 = label(board, "Label2", look.text(colours::bright, 17, true));
    // load() does not set these two headings again, so they keep what a newly made view_ holds.
    Label1->setText(shown(view_.Label1));
    Label2->setText(shown(view_.Label2));
    for (std::size_t r = 0; r < stablehistoryseasons; ++r) {
        // Object names count from 1 and the arrays from 0: lblProfit[0] is named "lblProfit_1".
        const int row = static_cast<int>(r) + 1;
        lblProfit[r] = label(board, QString("lblProfit_%1").arg(row),
                             look.text(colours::bright, 14, true));
        lblProfit[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shpProfit[r] = new QFrame(board);
        shpProfit[r]->setObjectName(QString("shpProfit_%1").arg(row));
        shpProfit[r]->setStyleSheet("QFrame { background: " + css(colours::bar) + "; border: 1px solid " + css(colours::pale) + "; }");
        lblrank[r] = label(board, QString("lblrank_%1").arg(row),
                           look.text(colours::pale, 14, true));
        lblrank[r]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Line1 = new QFrame(board);
    Line1->setObjectName("Line1");
    Line1->setStyleSheet("QFrame { background: " + css(colours::ink) + "; }");
    // This comes last because place() needs all the labels and bars when a resize reaches the
    // board.
    resize(1000, 640);
}

void frmStableHistory::load() {
    guarded(ctx_, [this] {
        view_ = loadstablehistory(ctx_.folder);
        for (std::size_t r = 0; r < stablehistoryseasons; ++r) {
            lblProfit[r]->setText(shown(view_.rows[r].lblProfit));
            lblrank[r]->setText(shown(view_.rows[r].lblrank));
        }
        // The bar lengths come from view_, and new figures alone cause no resize. The cast holds
        // because the constructor makes a HistoryBoard the central widget.
        static_cast<HistoryBoard*>(centralWidget())->place();
    });
}

void frmStableHistory::mnuExit_Click() { openyourstable(ctx_, this); }

}  // namespace trevalon::ui
