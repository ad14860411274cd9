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

    auto* back = new PictureBackground(":/pictures/postrace_background.png");
    setCentralWidget(back);
    auto* page = new QVBoxLayout(back);
    page->setContentsMargins(40, 16, 40, 24);
    auto* top = new QHBoxLayout;
    Label1 = new QLabel("Trevalon Raceway News");
    Label1->setObjectName("Label1");
    Label1->setStyleSheet("QLabel { color: #fff6dc; font-family: serif; font-size: 30px; font-weight: bold; }");
    Label2 = new ClickLabel("Delete News");
    Label2->setObjectName("Label2");
    Label2->setStyleSheet("QLabel { color: #ffd27a; background: rgba(20, 30, 22, 190); padding: 4px 10px;"
                          " border: 1px solid #8a7a4a; border-radius: 4px; font-weight: bold; }");
    top->addStretch(1);
    top->addWidget(Label1);
    top->addStretch(1);
    top->addWidget(Label2, 0, Qt::AlignVCenter);
    page->addLayout(top);
    List1 = new QListWidget;
    List1->setObjectName("List1");
    List1->setWordWrap(true);
    List1->setStyleSheet("QListWidget { background: rgba(244, 236, 214, 235); color: #1d1a14; border: 2px solid #8a7a4a;"
                         " font-family: serif; font-size: 15px; }"
                         "QListWidget::item:selected { background: #d8c48e; color: #1d1a14; }"
                         "QScrollBar:vertical { background: #d9ceb0; width: 12px; margin: 0; }"
                         "QScrollBar::handle:vertical { background: #8a7a4a; min-height: 24px; border-radius: 4px; }"
                         "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }");
    page->addWidget(List1, 1);
    connect(Label2, &ClickLabel::clicked, this, &frmPaper::Label2_Click);
}

void frmPaper::fill(const std::vector<std::string>& lines) {
    List1->clear();
    for (const std::string& line : lines) List1->addItem(shown(line));
}

void frmPaper::load() {
    guarded(ctx_, [this] { fill(loadnewspaper(ctx_.folder)); });
}

void frmPaper::Label2_Click() {
    guarded(ctx_, [this] { fill(deletenews(ctx_.folder)); });
}

void frmPaper::mnuExit_Click() { close(); }

void frmPaper::closeEvent(QCloseEvent* event) {
    // Shown before the paper goes, so the game never finds itself without a visible window.
    if (showagain_ && !ctx_.ended) showagain_->show();
    QMainWindow::closeEvent(event);
}

frmPaper* showpaper(GameContext& ctx, QWidget* over) {
    auto* w = new frmPaper(ctx, over);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->load();
    if (ctx.ended) {
        w->close();
        return nullptr;
    }
    showwindow(ctx, w);
    if (over) over->hide();
    return w;
}

}  // namespace trevalon::ui
