/*
 * Shows the newspaper as a full-screen list of lines and brings back the window it covered when it
 * closes. showpaper gets the loaded paper first and hides the covered window only once the paper
 * is up. Loading and deleting both end in fill, so the list holds the lines that the latest of the
 * two returned. Every ordinary way of closing passes through closeEvent, which is where the
 * covered window returns.
 */
#include "ui/frmPaper.hpp"

#include "records/newspaper.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace trevalon::ui {

frmPaper::frmPaper(GameContext& ctx, QWidget* showagain) : QMainWindow(nullptr), ctx_(ctx), showagain_(showagain) {
    setObjectName("frmPaper");
    setWindowTitle("Stable/Track News");
    // Maximised without border or caption bar: the paper fills the screen.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    mnuMain = menuBar()->addMenu("Main");
    mnuMain->setObjectName("mnuMain");
    mnuExit = mnuMain->addAction("Exit");
    mnuExit->setObjectName("mnuExit");
    connect(mnuExit, &QAction::triggered, this, &frmPaper::mnuExit_Click);

    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/postrace_background.png");
    setCentralWidget(back);
    auto* page = new QVBoxLayout(back);
    page->setContentsMargins(40, 16, 40, 24);
    auto* top = new QHBoxLayout;
    Label1 = new QLabel("Trevalon Raceway News");
    Label1->setObjectName("Label1");
    // The font family goes in before the closing brace of the style rule; if the rule held no "
    // }", replace would change nothing and the family would be lost.
    Label1->setStyleSheet(look.text(colours::bright, 30, true).replace(" }", " font-family: serif; }"));
    Label2 = linklabel(look, "Label2", "Delete News");
    top->addStretch(1);
    top->addWidget(Label1);
    top->addStretch(1);
    top->addWidget(Label2, 0, Qt::AlignVCenter);
    page->addLayout(top);
    List1 = new QListWidget;
    List1->setObjectName("List1");
    List1->setWordWrap(true);
    List1->setStyleSheet(look.paperlist(15));
    page->addWidget(List1, 1);
    connect(Label2, &ClickLabel::clicked, this, &frmPaper::Label2_Click);
}

void frmPaper::fill(const std::vector<std::string>& lines) {
    filllist(List1, lines);
}

void frmPaper::load() {
    guarded(ctx_, [this] { fill(loadnewspaper(ctx_.folder)); });
}

void frmPaper::Label2_Click() {
    // deletenews has to return before fill runs, so a failure inside it leaves the old lines in
    // the list.
    guarded(ctx_, [this] { fill(deletenews(ctx_.folder)); });
}

void frmPaper::mnuExit_Click() { close(); }

// showagain_ turns null by itself if that window is destroyed, so one test covers both no window
// and a lost one.
void frmPaper::closeEvent(QCloseEvent* event) {
    // Shown before the paper goes, so the game never finds itself without a visible window.
    if (showagain_ && !ctx_.ended) showagain_->show();
    QMainWindow::closeEvent(event);
}

frmPaper* showpaper(GameContext& ctx, QWidget* over) {
    frmPaper* w = loadwindow<frmPaper>(ctx, over);
    // Without a paper, `over` must stay as it is, so this return comes before the hide.
    if (!w) return nullptr;
    showwindow(ctx, w);
    if (over) over->hide();
    return w;
}

}  // namespace trevalon::ui
