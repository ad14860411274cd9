/*
 * Shows the record book in two columns, pacers on the left and trotters on the right. showrecords
 * is the way in: it reloads a book that is still open for the same game, or else makes a new one
 * and remembers it in openbook. load reads the whole book first and then fills the ten labels.
 */
#include "ui/frmRecords.hpp"

#include "ui/widgets.hpp"

#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace trevalon::ui {

namespace {

// Becomes null by itself when the window is deleted, so it cannot point to a book that is gone.
QPointer<frmRecords> openbook;

QLabel* line(const Theme& look, const char* name, int size, const QColor& colour) {
    QLabel* l = namedlabel(name, {}, look.text(colour, size, true));
    l->setAlignment(Qt::AlignHCenter);
    return l;
}

}  // namespace

frmRecords::frmRecords(GameContext& ctx) : QWidget(nullptr), ctx_(ctx) {
    setObjectName("frmRecords");
    // A normal window with a close box and nothing else: no menu, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Record Book");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const Theme look(smallestroom, screenarea(ctx_));
    auto* back = new PictureBackground(":/pictures/lists_background.png");
    outer->addWidget(back);
    auto* grid = new QGridLayout(back);
    grid->setContentsMargins(36, 28, 36, 28);
    grid->setHorizontalSpacing(48);
    grid->setVerticalSpacing(10);

    Label1 = line(look, "Label1", 20, colours::gold);
    Label2 = line(look, "Label2", 18, colours::bright);
    Label3 = line(look, "Label3", 16, colours::ink);
    Label4 = line(look, "Label4", 14, colours::ink);
    Label5 = line(look, "Label5", 14, colours::pale);
    Label10 = line(look, "Label10", 20, colours::gold);
    Label6 = line(look, "Label6", 18, colours::bright);
    Label7 = line(look, "Label7", 16, colours::ink);
    Label8 = line(look, "Label8", 14, colours::ink);
    Label9 = line(look, "Label9", 14, colours::pale);
    QLabel* pacer[] = {Label1, Label2, Label3, Label4, Label5};
    // Label10 heads this column although its number is the highest. Entry r of both arrays goes to
    // grid row r, which keeps lines of equal size level.
    QLabel* trotter[] = {Label10, Label6, Label7, Label8, Label9};
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(pacer[r], r, 0);
        grid->addWidget(trotter[r], r, 1);
    }
}

void frmRecords::load() {
    guarded(ctx_, [this] {
        const RecordBookView v = loadrecordbook(ctx_.folder);
        // The pairs hold pointers into v, which lives until the end of the lambda, so the texts
        // are not copied here.
        const std::pair<QLabel*, const std::string*> labels[] = {
            {Label1, &v.Label1}, {Label2, &v.Label2}, {Label3, &v.Label3}, {Label4, &v.Label4}, {Label5, &v.Label5},
            {Label10, &v.Label10}, {Label6, &v.Label6}, {Label7, &v.Label7}, {Label8, &v.Label8}, {Label9, &v.Label9}};
        for (const auto& [label, text] : labels) label->setText(shown(*text));
    });
}

// A book that is closed but not yet deleted fails the visibility test and is replaced. One made
// for another context is not reused, since it would read that context's folder.
frmRecords* showrecords(GameContext& ctx, QWidget* opener) {
    // One book for the game: asked again, the open one is read afresh and brought up.
    if (openbook && &openbook->ctx_ == &ctx && openbook->isVisible()) {
        openbook->load();
        // The fresh read can end the game, and then the book is not brought up.
        if (ctx.ended) return nullptr;
        showover(ctx, openbook, opener, true);
        return openbook;
    }
    frmRecords* w = loadwindow<frmRecords>(ctx);
    if (!w) return nullptr;
    // It cannot be resized, and it stands in the middle of the window beneath.
    w->setFixedSize(w->sizeHint().expandedTo(QSize(560, 300)));
    openbook = w;
    showover(ctx, w, opener, true);
    return w;
}

}  // namespace trevalon::ui
