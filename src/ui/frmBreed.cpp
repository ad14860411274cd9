/*
 * Builds the breeding window and keeps its screen in line with one Breeding object, breeding_.
 * load fills that object from the game folder and draws the lists and the chosen pair. Sorting and
 * paging change breeding_ and redraw the page through fillpage, while picking a horse in either
 * list redraws the parents and fee through bindchoice. The page is spread over eleven parallel
 * lists, so a row number means the same horse in each of them. The breeding attempt reads the name
 * and gait from the form and reports back in a message.
 */
#include "ui/frmBreed.hpp"

#include "ui/Kestmoor.hpp"
#include "ui/widgets.hpp"
#include "ui/openers.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <algorithm>
#include <QScrollBar>
#include <QVBoxLayout>

namespace trevalon::ui {

frmBreed::frmBreed(GameContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmBreed");
    setWindowTitle(breedcaption);
    // CustomizeWindowHint turns off the default title bar buttons, so only the hints named here
    // are asked for: a title and a close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    mnuMain = menuBar()->addMenu("Main");
    mnuMain->setObjectName("mnuMain");
    mnuReturn = mnuMain->addAction("Return");
    mnuReturn->setObjectName("mnuReturn");
    connect(mnuReturn, &QAction::triggered, this, &frmBreed::mnuReturn_Click);

    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/lists_background.png");
    back->setStyleSheet(look.page() + look.quiet(6));
    setCentralWidget(back);
    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(16, 10, 16, 10);
    outer->setSpacing(8);

    // The player's retired horses and the breeding itself.
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    lststableretired = fixedlist(look, "lststableretired", 12);
    const int namewidth = lststableretired->fontMetrics().horizontalAdvance(QString(22, QChar('M')));
    lststableretired->setFixedWidth(namewidth + 20);
    lststableretired->setFixedHeight(150);
    top->addWidget(lststableretired);

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(4);
    Label4 = headinglabel(look, "Label4", shown("Breed"));
    lblfather = valuelabel(look, "lblfather");
    lblfather->setMinimumWidth(namewidth);
    Label5 = headinglabel(look, "Label5", shown("With"));
    lblmother = valuelabel(look, "lblmother");
    lblmother->setMinimumWidth(namewidth);
    Label3 = headinglabel(look, "Label3", shown("Baby's Name"));
    txtBabyname = new QLineEdit;
    txtBabyname->setObjectName("txtBabyname");
    txtBabyname->setMinimumWidth(namewidth);
    Label7 = headinglabel(look, "Label7", shown("Other Stables Fee"));
    lblfee = valuelabel(look, "lblfee");
    Option1 = new QRadioButton("Trotter");
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton("Pacer");
    Option2->setObjectName("Option2");
    // The group lets only one gait be checked at a time. Neither is checked at first, so
    // Label2_Click may find no choice.
    auto* gait = new QButtonGroup(this);
    gait->addButton(Option1);
    gait->addButton(Option2);
    Label2 = linklabel(look, "Label2", shown("Attempt This Breeding"));
    Command1 = quietbutton("Command1", "Your Stable's Horses");
    form->addWidget(Label4, 0, 0);
    form->addWidget(Label5, 0, 1);
    form->addWidget(lblfather, 1, 0);
    form->addWidget(lblmother, 1, 1);
    form->addWidget(Label3, 2, 0);
    form->addWidget(Label7, 2, 1);
    form->addWidget(txtBabyname, 3, 0);
    form->addWidget(lblfee, 3, 1);
    auto* gaits = new QHBoxLayout;
    // The first option's caption must not run into the second's mark.
    gaits->setSpacing(look.px(18));
    gaits->addWidget(Option1);
    gaits->addWidget(Option2);
    gaits->addStretch(1);
    form->addLayout(gaits, 4, 0);
    form->addWidget(Label2, 4, 1, Qt::AlignLeft);
    form->addWidget(Command1, 5, 0, Qt::AlignLeft);
    top->addLayout(form);
    top->addStretch(1);
    outer->addLayout(top);

    // Every retired horse, one list a column, the rows side by side.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    cmdName = quietbutton("cmdName", "Horse Name");
    cmdAge = quietbutton("cmdAge", "Age");
    cmdOwner = quietbutton("cmdOwner", "Owner");
    cmdRaces = quietbutton("cmdRaces", "Races");
    cmdWins = quietbutton("cmdWins", "Wins");
    cmdPlace = quietbutton("cmdPlace", "Place");
    cmdShow = quietbutton("cmdShow", "Show");
    cmdPrize = quietbutton("cmdPrize", "Prize");
    Command4 = quietbutton("Command4", "M/F");
    lstName = fixedlist(look, "lstName", 12);
    lstAge = fixedlist(look, "lstAge", 12);
    lstOwner = fixedlist(look, "lstOwner", 12);
    lstRaces = fixedlist(look, "lstRaces", 12);
    lstWins = fixedlist(look, "lstWins", 12);
    lstPlace = fixedlist(look, "lstPlace", 12);
    lstShow = fixedlist(look, "lstShow", 12);
    lstPrize = fixedlist(look, "lstPrize", 12);
    lstalive = fixedlist(look, "lstalive", 12);
    lstsex = fixedlist(look, "lstsex", 12);
    lstcastrated = fixedlist(look, "lstcastrated", 12);
    // Both arrays follow the order of columns(). A null marks a list without a heading button,
    // here lstalive and lstcastrated, and every use of `heads` tests for it. A new column must be
    // added in the same place in all three.
    QPushButton* heads[] = {cmdName, cmdAge, cmdOwner, cmdRaces, cmdWins, cmdPlace, cmdShow, cmdPrize, nullptr, Command4, nullptr};
    const int chars[] = {21, 4, 26, 6, 6, 6, 6, 12, 6, 3, 10};
    const auto cols = columns();
    QFont listfont = lstName->font();
    listfont.setPixelSize(look.px(12));
    const QFontMetrics fm(listfont);
    for (std::size_t c = 0; c < cols.size(); ++c) {
        QListWidget* l = cols[c];
        l->setFont(listfont);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Only the last list may show a vertical bar, which serves all the columns. The hidden
        // bars still hold a scroll position, so they can follow it.
        if (c + 1 < cols.size()) l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With digits 7 pixels wide, the name column gets 21 * 7 + 16 = 163 pixels. The last
        // column gets 10 * 7 + 16 + 14 = 100, the extra 14 leaving room for the scroll bar.
        l->setFixedWidth(fm.horizontalAdvance(QString(chars[c], QChar('0'))) + 16 + (c + 1 == cols.size() ? 14 : 0));
        if (heads[c]) grid->addWidget(heads[c], 0, static_cast<int>(c));
        grid->addWidget(l, 1, static_cast<int>(c));
        // The columns scroll as one list.
        for (QListWidget* other : cols)
            if (other != l)
                connect(l->verticalScrollBar(), &QScrollBar::valueChanged, other->verticalScrollBar(), &QScrollBar::setValue);
    }
    auto* listrow = new QHBoxLayout;
    listrow->addLayout(grid);
    listrow->addStretch(1);
    outer->addLayout(listrow, 1);
    // Each list fills its column under its heading button (styled only now that it is inside the window).
    for (std::size_t c = 0; c < cols.size(); ++c)
        if (heads[c]) cols[c]->setFixedWidth(std::max(cols[c]->width(), heads[c]->sizeHint().width()));
    Command2 = quietbutton("Command2", "Next 40");
    outer->addWidget(Command2, 0, Qt::AlignLeft);

    const std::pair<QPushButton*, BreedOrder> orders[] = {
        {cmdName, BreedOrder::Name},   {cmdAge, BreedOrder::Age},     {cmdOwner, BreedOrder::Owner},
        {cmdRaces, BreedOrder::Races}, {cmdWins, BreedOrder::Wins},   {cmdPlace, BreedOrder::Place},
        {cmdShow, BreedOrder::Show},   {cmdPrize, BreedOrder::Prize}};
    // Clang 14 cannot capture a structured binding, so the pair is taken apart by hand.
    for (const auto& entry : orders) {
        // The order is captured by value, since the `orders` array is gone when the constructor
        // returns and the clicks come later.
        const BreedOrder order = entry.second;
        connect(entry.first, &QPushButton::clicked, this, [this, order] { sort_Click(order); });
    }
    connect(Command2, &QPushButton::clicked, this, &frmBreed::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmBreed::Command1_Click);
    connect(Label2, &ClickLabel::clicked, this, &frmBreed::Label2_Click);
    connect(lststableretired, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lststableretired_Click(lststableretired->row(item)); });
    connect(lstName, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { lstName_Click(lstName->row(item)); });
    connect(lstName, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { lstName_DblClick(lstName->row(item)); });
}

// This order is shared with the cells in fillpage and the widths and headings in the constructor;
// changing it here alone would put texts under the wrong heading.
std::array<QListWidget*, 11> frmBreed::columns() const {
    return {lstName, lstAge, lstOwner, lstRaces, lstWins, lstPlace, lstShow, lstPrize, lstalive, lstsex, lstcastrated};
}

void frmBreed::load() {
    guarded(ctx_, [this] {
        loadbreeding(breeding_, ctx_.folder);
        filllist(lststableretired, breeding_.lststableretired);
        fillpage();
        bindchoice();
    });
}

void frmBreed::fillpage() {
    // A new page starts at its first row.
    std::array<std::vector<std::string>, 11> lines;
    for (const BreedRow& r : breeding_.page) {
        // Turns rows into columns: the page holds one record per horse, but each list wants all
        // its lines at once. Pointers avoid copying the texts twice. Every row adds one line to
        // all eleven vectors, so they stay equally long, and an empty page passes eleven empty
        // ones on.
        const std::string* cells[] = {&r.lstName, &r.lstAge,  &r.lstOwner, &r.lstRaces, &r.lstWins,    &r.lstPlace,
                                      &r.lstShow, &r.lstPrize, &r.lstalive, &r.lstsex,  &r.lstcastrated};
        for (std::size_t c = 0; c < lines.size(); ++c) lines[c].push_back(*cells[c]);
    }
    const auto cols = columns();
    for (std::size_t c = 0; c < cols.size(); ++c) filllist(cols[c], lines[c]);
}

void frmBreed::bindchoice() {
    lblfather->setText(shown(breeding_.lblfather));
    lblmother->setText(shown(breeding_.lblmother));
    lblfee->setText(shown(breeding_.lblfee));
}

void frmBreed::sort_Click(BreedOrder order) {
    breedsort(breeding_, order);
    fillpage();
}

void frmBreed::Command2_Click() {
    breednextpage(breeding_);
    fillpage();
}

void frmBreed::lststableretired_Click(int row) {
    pickownretired(breeding_, row);
    bindchoice();
}

void frmBreed::lstName_Click(int row) {
    // The pick may come back with something to tell the player. The labels are redrawn first, so
    // they already show the current choice when the message comes up.
    auto said = pickretired(breeding_, row);
    bindchoice();
    if (said) ctx_.dialogs.message(*said);
}

void frmBreed::lstName_DblClick(int row) {
    // The name stays empty if the hand-over yields none or does not finish, and then no card
    // opens. Qt also reports the first click of a double click, so lstName_Click has normally run
    // for this row already.
    std::string name20;
    guarded(ctx_, [this, row, &name20] { name20 = handoverretired(breeding_, row); });
    if (!name20.empty() && !ctx_.ended) openhorsecard(ctx_, this, name20, 0);
}

void frmBreed::Label2_Click() {
    // Trotter is tested first, and with neither option checked None is passed on, leaving
    // attemptbreeding to deal with it.
    const BreedGait gait = Option1->isChecked()   ? BreedGait::Trotter
                           : Option2->isChecked() ? BreedGait::Pacer
                                                  : BreedGait::None;
    guarded(ctx_, [this, gait] {
        // The returned text is the only report of the attempt, so it is shown whatever it says.
        const std::string said = attemptbreeding(breeding_, txtBabyname->text().toStdString(), gait, ctx_.rng);
        ctx_.dialogs.message(said);
    });
}

void frmBreed::Command1_Click() { openwindow<Kestmoor>(ctx_, this); }

void frmBreed::mnuReturn_Click() { openyourstable(ctx_, this); }

}  // namespace trevalon::ui
