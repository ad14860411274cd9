/*
 * Lays out a stable's income and expenses as a two-column ledger page and fills it from the loaded
 * profit sheet. The constructor makes one row for each entry of incomelines and expenselines, and
 * load later writes the figures by the same index, so tables and figures must keep the same order.
 * The captions can be clicked, and the text of the clicked one is what sheethelp is asked about.
 * closeEvent brings the stable window back.
 */
#include "ui/frmProfitSheet.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// The sheet is a ledger's page: dark print on white.
const Theme look;

// The text is more than decoration: caption_Click receives it as the key for the help, so a new
// wording also changes what sheethelp is asked.
ClickLabel* caption(const char* name, const char* text) {
    auto* l = new ClickLabel(text);
    l->setObjectName(name);
    l->setStyleSheet(look.text(colours::ledgerink, 15));
    return l;
}

// The label starts empty and load fills it. Right alignment and a monospace font keep the digits
// of the column under each other, and the minimum width holds the column open while there is no
// text.
QLabel* amount(const char* name) {
    QLabel* l = namedlabel(name, {}, look.text(colours::figures, 15).replace(" }", " font-family: monospace; }"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(look.px(170));
    return l;
}

QLabel* sectionheading(const char* name, const char* text) { return namedlabel(name, text, look.text(colours::ledgerred, 18, true)); }

}  // namespace

// The window gets no Qt parent, so the stable window does not own it; stablewindow_ only remembers
// which window to show at the close.
frmProfitSheet::frmProfitSheet(GameContext& ctx, QWidget* stablewindow)
    : QMainWindow(nullptr), ctx_(ctx), stablewindow_(stablewindow) {
    setObjectName("frmProfitSheet");
    setWindowTitle(profitsheetcaption);
    auto* back = new QWidget;
    back->setObjectName("sheet");
    // A plain child widget paints no background of its own. With this flag it is filled with the
    // palette's Window colour, set to white just below.
    back->setAutoFillBackground(true);
    QPalette pal = back->palette();
    pal.setColor(QPalette::Window, Qt::white);
    back->setPalette(pal);
    setCentralWidget(back);

    auto* outer = new QVBoxLayout(back);
    outer->setContentsMargins(40, 16, 40, 16);
    lblstable = new QLabel;
    lblstable->setObjectName("lblstable");
    lblstable->setStyleSheet(look.text(colours::ledgerink, 22, true));
    Label19 = new QLabel;
    Label19->setObjectName("Label19");
    Label19->setStyleSheet(look.text(colours::ledgerink, 18, true));
    outer->addWidget(lblstable, 0, Qt::AlignHCenter);
    outer->addWidget(Label19, 0, Qt::AlignHCenter);
    outer->addSpacing(8);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(3);
    // The next free grid row. A caption uses row and its figure row++, so both share a row before
    // the count moves on. With five income and ten expense lines, the income total is in row 6,
    // the expenses heading in row 8, the expense total in row 19 and the profit in row 21.
    int row = 0;
    Label11 = sectionheading("Label11", "Stable Income");
    grid->addWidget(Label11, row++, 0, 1, 2);
    for (std::size_t i = 0; i < incomelines.size(); ++i) {
        incomecaptions[i] = caption(incomelines[i].caption, incomelines[i].text);
        incomevalues[i] = amount(incomelines[i].value);
        grid->addWidget(incomecaptions[i], row, 0);
        grid->addWidget(incomevalues[i], row++, 1);
    }
    label7 = caption("label7", "Total");
    label7->setStyleSheet(look.text(colours::ledgerink, 15, true));
    lbltotal = amount("lbltotal");
    grid->addWidget(label7, row, 0);
    grid->addWidget(lbltotal, row++, 1);
    // An empty row, 10 pixels high at least, parts the income from the expenses.
    grid->setRowMinimumHeight(row++, 10);
    Label6 = sectionheading("Label6", "Stable Expenses");
    grid->addWidget(Label6, row++, 0, 1, 2);
    for (std::size_t i = 0; i < expenselines.size(); ++i) {
        expensecaptions[i] = caption(expenselines[i].caption, expenselines[i].text);
        expensevalues[i] = amount(expenselines[i].value);
        grid->addWidget(expensecaptions[i], row, 0);
        grid->addWidget(expensevalues[i], row++, 1);
    }
    Label17 = caption("Label17", "Total");
    Label17->setStyleSheet(look.text(colours::ledgerink, 15, true));
    lbltotals = amount("lbltotals");
    grid->addWidget(Label17, row, 0);
    grid->addWidget(lbltotals, row++, 1);
    grid->setRowMinimumHeight(row++, 10);
    Label18 = caption("Label18", "PROFIT/LOSS");
    Label18->setStyleSheet(look.text(colours::ledgerred, 17, true));
    lblprofit = amount("lblprofit");
    // This replaces the whole style that amount set, so the monospace font has to be added again.
    lblprofit->setStyleSheet(look.text(colours::figures, 17, true).replace(" }", " font-family: monospace; }"));
    grid->addWidget(Label18, row, 0);
    grid->addWidget(lblprofit, row++, 1);

    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addLayout(grid);
    centre->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);

    cmdReturn = new QPushButton("Exit");
    cmdReturn->setObjectName("cmdReturn");
    cmdReturn->setMinimumWidth(120);
    outer->addWidget(cmdReturn, 0, Qt::AlignHCenter);
    connect(cmdReturn, &QPushButton::clicked, this, &frmProfitSheet::cmdReturn_Click);

    // Income captions take places 0 to 4 and expense captions 5 to 14. The 15 and the 5 follow the
    // array sizes in the class and must change with them.
    std::array<ClickLabel*, 15> all{};
    std::copy(incomecaptions.begin(), incomecaptions.end(), all.begin());
    std::copy(expensecaptions.begin(), expensecaptions.end(), all.begin() + 5);
    // The label pointer is captured by value, so each connection keeps its own label after the
    // loop has moved on; the text is read at the moment of the click.
    for (ClickLabel* l : all) connect(l, &ClickLabel::clicked, this, [this, l] { caption_Click(l->text().toStdString()); });
    for (ClickLabel* l : {label7, Label17, Label18})
        connect(l, &ClickLabel::clicked, this, [this, l] { caption_Click(l->text().toStdString()); });
}

void frmProfitSheet::load() {
    // The sheet is read in full before the first label is touched, so a failed read does not leave
    // old and new figures mixed.
    const ProfitSheet p = loadprofitsheet(ctx_.folder);
    lblstable->setText(shown(p.lblstable));
    Label19->setText(shown(p.Label19));
    for (std::size_t i = 0; i < incomevalues.size(); ++i) incomevalues[i]->setText(shown(p.income[i]));
    for (std::size_t i = 0; i < expensevalues.size(); ++i) expensevalues[i]->setText(shown(p.expenses[i]));
    lbltotal->setText(shown(p.lbltotal));
    lbltotals->setText(shown(p.lbltotals));
    lblprofit->setText(shown(p.lblprofit));
}

void frmProfitSheet::caption_Click(const std::string& text) {
    const std::string help = sheethelp(text);
    // The totals and the profit are connected as well; an empty help text is what keeps a click
    // silent.
    if (!help.empty()) ctx_.dialogs.message(help);
}

// Closing through close() sends the button down the same path as the close box, so closeEvent runs
// for both.
void frmProfitSheet::cmdReturn_Click() { close(); }

// The stable window is shown before the sheet goes, so the game always has a window on the
// screen, whichever way the sheet is closed.
void frmProfitSheet::closeEvent(QCloseEvent* event) {
    // The pointer is null once the stable window has been destroyed, and after the end of the game
    // no window is brought back.
    if (stablewindow_ && !ctx_.ended) showwindow(ctx_, stablewindow_);
    QMainWindow::closeEvent(event);
}

}  // namespace trevalon::ui
