#include "ui/figurelabels.hpp"

#include "ui/widgets.hpp"

namespace trevalon::ui {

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
