/*
 * Creates the figure labels through a callback and later fills them from a FigureTexts. The
 * pointers are null until makefigures has run, and setfigures uses them unchecked, so makefigures
 * must come first.
 */
#include "ui/figurelabels.hpp"

#include "ui/widgets.hpp"

namespace trevalon::ui {

void FigureLabels::makefigures(const std::function<QLabel*(const char* name)>& make) {
    // One index ties a member's address to its control name: c = 1 makes lblwin, then
    // lblcareerwin. The four arrays must keep the same column order.
    QLabel** season[] = {&lblraces, &lblwin, &lblplace, &lblshow, &lblprize};
    QLabel** career[] = {&lblcareerraces, &lblcareerwin, &lblcareerplace, &lblcareershow, &lblcareerprize};
    const char* seasonnames[] = {"lblraces", "lblwin", "lblplace", "lblshow", "lblprize"};
    const char* careernames[] = {"lblcareerraces", "lblcareerwin", "lblcareerplace", "lblcareershow", "lblcareerprize"};
    for (int c = 0; c < 5; ++c) {
        *season[c] = make(seasonnames[c]);
        *career[c] = make(careernames[c]);
    }
}

void FigureLabels::setfigures(const FigureTexts& t) {
    lblraces->setText(shown(t.lblraces));
    lblwin->setText(shown(t.lblwin));
    lblplace->setText(shown(t.lblplace));
    lblshow->setText(shown(t.lblshow));
    lblprize->setText(shown(t.lblprize));
    lblcareerraces->setText(shown(t.lblcareerraces));
    lblcareerwin->setText(shown(t.lblcareerwin));
    lblcareerplace->setText(shown(t.lblcareerplace));
    lblcareershow->setText(shown(t.lblcareershow));
    lblcareerprize->setText(shown(t.lblcareerprize));
}

}  // namespace trevalon::ui
