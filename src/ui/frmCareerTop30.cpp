/*
 * Builds the leaders window, with a column of board buttons beside three linked lists for rank,
 * name and figure. load reads the leaders into leaders_, a button click switches the board held
 * there, and both end in bind, which redraws all the lists and the heading from it. A click on a
 * name asks leaderclick for a horse and opens its card if there is one.
 */
#include "ui/frmCareerTop30.hpp"

#include "ui/Kestmoor.hpp"
#include "ui/openers.hpp"
#include "ui/widgets.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

frmCareerTop30::frmCareerTop30(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmCareerTop30");
    setWindowTitle("Leaders");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Return = menuBar()->addAction("Return");
    Return->setObjectName("Return");
    connect(Return, &QAction::triggered, this, &frmCareerTop30::Return_Click);

    auto* back = new PictureBackground(":/pictures/lists_background.png");
    setCentralWidget(back);
    auto* outer = new QHBoxLayout(back);
    outer->setContentsMargins(24, 14, 24, 14);
    outer->setSpacing(24);

    auto* buttonscolumn = new QVBoxLayout;
    buttonscolumn->setSpacing(8);
    // Must follow the order of leaderboards(), since entry i there sets the member here: i = 3
    // fills cmdJockeyWins. The loop runs over the boards, so there may be no more than eight.
    QPushButton** named[] = {&cmdHorseWins,   &cmdHorseRun,    &cmdHorsePrize,  &cmdJockeyWins,
                             &cmdJockeyRaces, &cmdJockeyPrize, &cmdTrainerWins, &cmdTrainerPrize};
    const std::vector<LeaderBoard>& boards = leaderboards();
    buttonscolumn->addStretch(1);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        QPushButton* b = columnbutton(boards[i].button, boards[i].caption);
        b->setMinimumWidth(250);
        *named[i] = b;
        buttons.push_back(b);
        buttonscolumn->addWidget(b);
        // A copy for each button; capturing `i` by reference would leave the handler with a dead
        // variable.
        const int board = static_cast<int>(i);
        connect(b, &QPushButton::clicked, this, [this, board] { board_Click(board); });
    }
    buttonscolumn->addStretch(1);
    outer->addLayout(buttonscolumn);

    const QFont font = listfont({3, 25, 14}, 700, 12);
    auto* board = new QGridLayout;
    board->setHorizontalSpacing(2);
    lblCategory = listheading("lblCategory", "", 22);
    board->addWidget(lblCategory, 0, 0, 1, 3, Qt::AlignHCenter);
    List2 = columnlist("List2", 3, font);
    lstTop30 = columnlist("lstTop30", 25, font);
    List1 = columnlist("List1", 14, font);
    board->addWidget(List2, 1, 0);
    board->addWidget(lstTop30, 1, 1);
    board->addWidget(List1, 1, 2);
    board->setRowStretch(1, 1);
    board->setColumnStretch(0, 1);
    board->setColumnStretch(1, 6);
    board->setColumnStretch(2, 3);
    linkcolumns({List2, lstTop30, List1});
    connect(lstTop30, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstTop30_Click(lstTop30->row(item)); });
    outer->addLayout(board, 1);

    // Kept in a public member, so the action on a picked horse can be replaced; lstTop30_Click
    // skips an empty one.
    opencard = [this](const HorseHandOver& h) { openhorsecard(ctx_, this, h.name20, h.record); };
}

void frmCareerTop30::load() {
    guarded(ctx_, [this] {
        leaders_ = loadcareerleaders(ctx_.folder);
        bind();
    });
}

void frmCareerTop30::bind() {
    filllist(List2, leaders_.List2);
    filllist(lstTop30, leaders_.lstTop30);
    filllist(List1, leaders_.List1);
    lblCategory->setText(shown(leaders_.lblCategory));
}

void frmCareerTop30::board_Click(int board) {
    showleaderboard(leaders_, board);
    bind();
}

void frmCareerTop30::lstTop30_Click(int line) {
    // Stays empty when the line yields no horse or the lookup does not finish, and the click then
    // does nothing.
    std::optional<HorseHandOver> horse;
    guarded(ctx_, [this, line, &horse] { horse = leaderclick(leaders_, line); });
    if (horse && !ctx_.ended && opencard) opencard(*horse);
}

void frmCareerTop30::Return_Click() { openwindow<Kestmoor>(ctx_, this); }

}  // namespace trevalon::ui
