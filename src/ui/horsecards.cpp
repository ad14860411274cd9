/*
 * Builds the widgets that the horse cards share, fills them from label and history records, and
 * answers the clicks on them. The build functions store the controls they make in members, so they
 * have to run before the show functions, which write through those pointers. An active horse's
 * card is put together by buildcardtop and then buildcardfoot. Its click handlers work on the page
 * lent by cardpage(), run the record functions inside guarded, and then redraw or open another
 * window. A retired card goes from handover() through load() to the shared figures and lastly to
 * its own showown().
 */
#include "ui/horsecards.hpp"

#include "ui/openers.hpp"
#include "ui/postrace.hpp"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// Each history row, in every list: a little taller than the lists were first drawn, as the
// theme's 11-point print needs 15 pixels to keep its descenders.
constexpr int historyrowpixels = 15;

QFont historyfont() { return Theme().print(11); }

// Room for the longest text of each history column.
int historywidth(const QFontMetrics& fm, int chars) { return fm.horizontalAdvance(QString(chars, QChar('0'))) + 12; }

}  // namespace

QString cardstyle() {
    // The cards keep their sizes on every screen: their history scrolls.
    const Theme look;
    // The three text rules overlap and rely on selector strength: the plain QLabel rule gives way
    // to the head property, and that to the object name Label1. The arg call belongs to the last
    // string alone, so %1 and %2 are filled there and not in the theme's rules.
    return look.page() + look.text(colours::ink, 12) + look.text(colours::gold, 0, true).replace("QLabel", "QLabel[head=\"true\"]") +
           look.text(colours::bright, 20, true).replace("QLabel", "QLabel#Label1") +
           QString(" QFrame[panel=\"true\"] { background: %1; border: 1px solid %2; border-radius: 5px; }"
                   " QListWidget::item { padding: 0px 2px; border: none; }"
                   " QCheckBox, QRadioButton { font-size: 12px; }"
                   " QPushButton { padding: 3px 12px; }")
               .arg(css(colours::listback), css(colours::rim));
}

// `window` must not have a layout yet, as a Qt widget takes only one. The style sheet sits on the
// background, so it reaches what is placed on that.
QWidget* overcardback(QWidget* window) {
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* back = new PictureBackground(":/pictures/lists_background.png");
    back->setStyleSheet(cardstyle());
    outer->addWidget(back);
    return back;
}

QWidget* ownercardback(QMainWindow* window) {
    auto* back = new PictureBackground(":/pictures/stable_background.png");
    back->setStyleSheet(cardstyle());
    window->setCentralWidget(back);
    return back;
}

QLabel* headlabel(const char* name, const char* caption) {
    auto* l = new QLabel(caption);
    l->setObjectName(name);
    l->setProperty("head", true);
    return l;
}

QWidget* panel(QWidget* content) {
    auto* f = new QFrame;
    f->setProperty("panel", true);
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(8, 5, 8, 5);
    l->addWidget(content);
    return f;
}

// ---- Figures ----

QWidget* FigureControls::buildagetype() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    lblAge = namedlabel("lblAge");
    lbltype = namedlabel("lbltype");
    g->addWidget(headlabel("Label5", "Age"), 0, 0);
    g->addWidget(lblAge, 0, 1);
    g->addWidget(headlabel("Label36", "Type"), 1, 0);
    g->addWidget(lbltype, 1, 1);
    g->setColumnStretch(1, 1);
    return w;
}

QWidget* FigureControls::buildstats() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(2);
    g->addWidget(headlabel("Label12", "Stats"), 0, 0);
    const char* heads[5][2] = {{"Label27", "Rcs"}, {"Label28", "Win"}, {"Label29", "Plc"}, {"Label30", "Shw"}, {"Label31", "Prize"}};
    for (int c = 0; c < 5; ++c) g->addWidget(headlabel(heads[c][0], heads[c][1]), 0, c + 1);
    g->addWidget(headlabel("Label11", "This Year"), 1, 0);
    g->addWidget(headlabel("Label17", "Lifetime"), 2, 0);
    // makefigures must come before the two calls below, whose labels go straight into the grid.
    // Column 0 holds the row heads, so figure c lands in column c + 1: the last one, c = 4, stands
    // under "Prize" in column 5.
    makefigures([](const char* name) { return namedlabel(name); });
    const auto year = seasonfigures();
    const auto career = careerfigures();
    for (std::size_t c = 0; c < 5; ++c) {
        g->addWidget(year[c], 1, static_cast<int>(c) + 1);
        g->addWidget(career[c], 2, static_cast<int>(c) + 1);
    }
    return w;
}

QWidget* FigureControls::buildawards() {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(headlabel("Label3", "Horses Awards and Accomplishments"));
    lstawards = new QListWidget;
    lstawards->setObjectName("lstawards");
    lstawards->setMinimumHeight(50);
    lstawards->setFocusPolicy(Qt::NoFocus);
    v->addWidget(lstawards, 1);
    return w;
}

void FigureControls::showfigures(const CardLabels& l) {
    // Label1 is not made by the three builders above: buildcardtop makes it for an active horse,
    // and a retired card must have made its own before load().
    Label1->setText(shown(l.Label1));
    lblAge->setText(shown(l.lblAge));
    lbltype->setText(shown(l.lbltype));
    setfigures(l);
    filllist(lstawards, l.lstawards);
}

// ---- History ----

std::vector<QListWidget*> HistoryControls::historylists() const {
    // The order is a contract: showhistory pairs these lists by index with its own array of texts.
    // Index 3 is List5 in both, for example, as the numbers in the names have gaps.
    return {List1, List2, List3, List5, List7, List9, List11, List13, List14, List15, List16, List17};
}

QWidget* HistoryControls::buildhistory(QWidget* owner) {
    const QFont font = historyfont();
    const QFontMetrics fm(font);
    // `list` points at the member pointer itself, so the loop can store each new list there. That
    // must be done before historylists() is called below, which returns the pointers as they are
    // at that moment.
    struct Column {
        QListWidget** list;
        const char* name;
        const char* head;
        int chars;
    } columns[] = {{&List1, "List1", "Race Type", 22}, {&List2, "List2", "P", 3},      {&List3, "List3", "1/4", 12},
                   {&List5, "List5", "1/2", 12},       {&List7, "List7", "3/4", 12},   {&List9, "List9", "Stretch", 12},
                   {&List11, "List11", "Finish", 11},  {&List13, "List13", "1/4", 8},  {&List14, "List14", "1/2", 8},
                   {&List15, "List15", "3/4", 8},      {&List16, "List16", " STR", 8}, {&List17, "List17", "Fn", 8}};
    auto* inner = new QWidget;
    inner->setObjectName("historylists");
    inner->setAttribute(Qt::WA_TranslucentBackground);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(1);
    int c = 0;
    for (const Column& col : columns) {
        auto* head = headlabel((std::string("head") + col.name).c_str(), col.head);
        grid->addWidget(head, 0, c);
        auto* l = new QListWidget;
        l->setObjectName(col.name);
        l->setFont(font);
        l->setUniformItemSizes(true);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setFixedWidth(historywidth(fm, col.chars));
        l->setFixedHeight(2 * l->frameWidth());
        grid->addWidget(l, 1, c, Qt::AlignTop);
        *col.list = l;
        ++c;
    }
    grid->setRowStretch(2, 1);
    // c is 12 by now, one past the last list. The empty row 2 and column 12 take up the spare
    // room, so the lists stay together at the top left.
    grid->setColumnStretch(c, 1);
    // A row chosen in one column is the same race in all of them.
    for (QListWidget* l : historylists())
        QObject::connect(l, &QListWidget::currentRowChanged, owner, [this](int row) {
            for (QListWidget* other : historylists()) {
                if (other->currentRow() == row) continue;
                // Without the blocker each list moved here would run this handler again for the
                // other lists.
                QSignalBlocker quiet(other);
                other->setCurrentRow(row);
            }
        });
    historyarea = new QScrollArea;
    historyarea->setObjectName("historyarea");
    historyarea->setWidget(inner);
    historyarea->setWidgetResizable(true);
    historyarea->setMinimumHeight(90);
    // setWidget turns on background filling for the inner widget, so the area, its viewport and
    // that widget are all made transparent to let the panel show. The rule names the inner widget,
    // so the lists keep their own background.
    historyarea->viewport()->setAutoFillBackground(false);
    historyarea->setStyleSheet("QScrollArea, QWidget#historylists { background: transparent; }");
    historyarea->viewport()->setStyleSheet("background: transparent;");
    return historyarea;
}

void HistoryControls::showhistory(const HistoryRows& rows) {
    const std::vector<std::string>* texts[] = {&rows.List1,  &rows.List2,  &rows.List3,  &rows.List5,
                                               &rows.List7,  &rows.List9,  &rows.List11, &rows.List13,
                                               &rows.List14, &rows.List15, &rows.List16, &rows.List17};
    std::vector<QListWidget*> lists = historylists();
    for (std::size_t k = 0; k < lists.size(); ++k) {
        QListWidget* l = lists[k];
        // Clearing a list with a current row sends currentRowChanged, which would move the row in
        // the other lists while they are half old and half new.
        QSignalBlocker quiet(l);
        l->clear();
        for (const std::string& text : *texts[k]) {
            auto* item = new QListWidgetItem(shown(text), l);
            // The hint must use the same constant as the height below, or rows would be cut off or
            // leave a gap. Width 0 makes no demand, as the list's width is fixed.
            item->setSizeHint(QSize(0, historyrowpixels));
        }
        // A list as high as its own rows has nothing to scroll by itself, so the surrounding area
        // moves them all together. Ten rows with a frame of 1 pixel give 10 * 15 + 2 = 152.
        l->setFixedHeight(static_cast<int>(texts[k]->size()) * historyrowpixels + 2 * l->frameWidth());
    }
    historyarea->verticalScrollBar()->setValue(0);
}

// ---- The horse card's own parts ----

QWidget* CardControls::buildidentity(const char* fatherhead, const char* gaithead, const char* timehead) {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(8);
    lblOwner = namedlabel("lblOwner");
    lblTrainer = namedlabel("lblTrainer");
    lblGait = namedlabel("lblGait");
    lbltime = namedlabel("lbltime");
    lblfather = new ClickLabel;
    lblfather->setObjectName("lblfather");
    lblmother = new ClickLabel;
    lblmother->setObjectName("lblmother");
    // The underline is slipped in before the closing " }" of the theme's rule; if the rule did not
    // contain that text, replace would change nothing.
    for (QLabel* parent : {static_cast<QLabel*>(lblfather), static_cast<QLabel*>(lblmother)})
        parent->setStyleSheet(Theme().text(colours::notice).replace(" }", " text-decoration: underline; }"));
    g->addWidget(headlabel("Label2", "Owner"), 0, 0);
    g->addWidget(lblOwner, 0, 1);
    g->addWidget(headlabel("Label4", "Trainer"), 1, 0);
    g->addWidget(lblTrainer, 1, 1);
    g->addWidget(headlabel(fatherhead, "Father"), 2, 0);
    g->addWidget(lblfather, 2, 1);
    g->addWidget(headlabel("Label38", "Mother"), 3, 0);
    g->addWidget(lblmother, 3, 1);
    g->addWidget(headlabel(gaithead, "Gait"), 4, 0);
    g->addWidget(lblGait, 4, 1);
    g->addWidget(headlabel(timehead, "Best Time"), 5, 0);
    g->addWidget(lbltime, 5, 1);
    g->setColumnStretch(1, 1);
    return w;
}

QWidget* CardControls::buildbuttons() {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    Command2 = new QPushButton("Show This Year");
    Command2->setObjectName("Command2");
    Command1 = new QPushButton("Show Previous Year");
    Command1->setObjectName("Command1");
    h->addWidget(Command2);
    h->addWidget(Command1);
    h->addStretch(1);
    return w;
}

QWidget* CardControls::buildschedule() {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    lblscheduled = namedlabel("lblscheduled");
    lbllastrace = namedlabel("lbllastrace");
    v->addWidget(lblscheduled);
    v->addWidget(lbllastrace);
    return w;
}

QLabel* CardControls::buildcomments() {
    Label6 = namedlabel("Label6");
    Label6->setWordWrap(true);
    Label6->setStyleSheet(Theme().text(colours::bright).replace(" }", " font-style: italic; }"));
    // Ignored leaves the text's own width out of the layout: a long comment wraps within the page
    // and cannot push it wider.
    Label6->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Label6->setMinimumHeight(32);
    return Label6;
}

QWidget* CardControls::buildratings() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(8);
    g->addWidget(headlabel("Label46", "TRAINER COMMENTS"), 0, 0, 1, 2);
    struct Box {
        QLabel** box;
        const char* name;
        const char* headname;
        const char* head;
    } boxes[] = {{&Label39, "Label39", "Label37", "Speed"},   {&Label41, "Label41", "Label40", "Acceleration"},
                 {&Label43, "Label43", "Label42", "Stamina"}, {&Label45, "Label45", "Label44", "Health"},
                 {&Label49, "Label49", "Label48", "Movement"}, {&Label57, "Label57", "Label56", "Overall Opinion Of Horse"}};
    int row = 1;
    // The order of steps matters: the style sheet can change the font, ensurePolished applies it,
    // and only then does fontMetrics measure the letters as they will be drawn.
    for (const Box& b : boxes) {
        *b.box = namedlabel(b.name);
        (*b.box)->setStyleSheet(Theme().value());
        // Room for the trainer's longest word, so no word of his is cut at the card's edge.
        (*b.box)->ensurePolished();
        (*b.box)->setMinimumWidth((*b.box)->fontMetrics().horizontalAdvance("Needs Improvement") + 12);
        g->addWidget(headlabel(b.headname, b.head), row, 0);
        g->addWidget(*b.box, row, 1);
        ++row;
    }
    return w;
}

void CardControls::showlabels(const CardLabels& l) {
    showfigures(l);
    const std::pair<QLabel*, const std::string*> texts[] = {
        {lblOwner, &l.lblOwner},       {lblTrainer, &l.lblTrainer},     {lblfather, &l.lblfather},
        {lblmother, &l.lblmother},     {lblGait, &l.lblGait},           {lbltime, &l.lbltime},
        {lblscheduled, &l.lblscheduled}, {lbllastrace, &l.lbllastrace}, {Label6, &l.Label6},
        {Label39, &l.ratings.speed},   {Label41, &l.ratings.acceleration}, {Label43, &l.ratings.stamina},
        {Label45, &l.ratings.health},  {Label49, &l.ratings.movement},  {Label57, &l.ratings.opinion}};
    for (const auto& [label, text] : texts) label->setText(shown(*text));
}

void CardControls::buildcardtop(QVBoxLayout* page, const char* fatherhead, const char* gaithead, const char* timehead,
                                std::initializer_list<QWidget*> undermiddle) {
    Label1 = namedlabel("Label1");
    page->addWidget(Label1);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* left = new QWidget;
    auto* leftv = new QVBoxLayout(left);
    leftv->setContentsMargins(0, 0, 0, 0);
    leftv->addWidget(buildidentity(fatherhead, gaithead, timehead));
    leftv->addWidget(buildagetype());
    leftv->addStretch(1);
    top->addWidget(panel(left), 3);

    auto* middle = new QWidget;
    auto* midv = new QVBoxLayout(middle);
    midv->setContentsMargins(0, 0, 0, 0);
    midv->addWidget(buildstats());
    midv->addWidget(buildschedule());
    for (QWidget* w : undermiddle) midv->addWidget(w);
    midv->addStretch(1);
    top->addWidget(panel(middle), 3);

    auto* awards = new QWidget;
    auto* awv = new QVBoxLayout(awards);
    awv->setContentsMargins(0, 0, 0, 0);
    awv->addWidget(buildawards(), 1);
    awv->addWidget(buildbuttons());
    top->addWidget(panel(awards), 4);
    top->addWidget(panel(buildratings()), 3);
    page->addLayout(top);
}

// Has to follow buildcardtop, which makes Command1, lblfather and lblmother. List1 comes from the
// buildhistory call in here, so the connections stand last. window_ is kept for the click
// handlers, which pass it on when they open another window.
void CardControls::buildcardfoot(QVBoxLayout* page, QWidget* window) {
    window_ = window;
    page->addWidget(panel(buildcomments()));
    page->addWidget(panel(buildhistory(window)), 1);

    QObject::connect(Command1, &QPushButton::clicked, window, [this] { Command1_Click(); });
    // A click on another column moves the row in all lists but opens nothing; the race's chart
    // opens from List1 alone.
    QObject::connect(List1, &QListWidget::itemClicked, window, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    QObject::connect(lblfather, &ClickLabel::clicked, window, [this] { lblfather_Click(); });
    QObject::connect(lblmother, &ClickLabel::clicked, window, [this] { lblmother_Click(); });
}

void CardControls::Command1_Click() {
    // A reference to the window's own card, so what showpreviousyear is given and what is shown
    // below are the same fields. Label1 and the history are redrawn from it, the honours are
    // emptied, and the other labels keep their text.
    CardPage& card = cardpage();
    guarded(ctx_, [&] { showpreviousyear(ctx_.folder, card.labels, card.history, card.cardname, lastyear_); });
    Label1->setText(shown(card.labels.Label1));
    lstawards->clear();
    showhistory(card.history);
}

void CardControls::List1_Click(int row) {
    // `written` stays false if the guarded work does not get as far as its result, and then no
    // chart is opened.
    bool written = false;
    guarded(ctx_, [&] { written = historyrowclick(ctx_.folder, cardpage().history, row); });
    if (written) showpostrace(ctx_, window_);
}

void CardControls::openparent(const std::string& caption) {
    CardPage& card = cardpage();
    bool open = false;
    guarded(ctx_, [&] { open = parentclick(ctx_.folder, card.cardname, caption); });
    // The name is read from the card after parentclick, which was given the same field, so this
    // call uses whatever it holds by then.
    if (open) openretiredview(ctx_, window_, card.cardname, 0);
}

// The caption comes from the card's labels, not from the widget, whose text has been through
// shown().
void CardControls::lblfather_Click() { openparent(cardpage().labels.lblfather); }
void CardControls::lblmother_Click() { openparent(cardpage().labels.lblmother); }

// ---- The retired cards ----

void RetiredControls::handover(int record) {
    // The record number is kept so that a later load() on its own reads the same record again.
    handed_ = record;
    load();
}

void RetiredControls::load() {
    bool loaded = false;
    guarded(ctx_, [&] {
        card_ = loadretiredcard(ctx_.folder, handed_);
        // Set last, so that a read that breaks off leaves it false; card_ and the widgets then
        // keep what they held before.
        loaded = true;
    });
    if (!loaded) return;
    showfigures(card_.labels);
    showown();
}

QVBoxLayout* RetiredControls::retiredpage(QWidget* back) {
    auto* page = new QVBoxLayout(back);
    page->setContentsMargins(18, 12, 18, 12);
    page->setSpacing(8);
    return page;
}

QHBoxLayout* RetiredControls::buildfiguresrow() {
    // The row has no parent until the caller adds it to a layout. Its widths go 1 to 3: of 800
    // pixels, about 200 for age and type and 600 for the counts.
    auto* row = new QHBoxLayout;
    row->addWidget(panel(buildagetype()), 1);
    row->addWidget(panel(buildstats()), 3);
    return row;
}

}  // namespace trevalon::ui
