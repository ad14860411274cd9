#pragma once
// The ten labels of a horse's figures, this season and over its career, as the cards, the
// stable window and the sale hold them under their control names.
#include "records/figuretexts.hpp"

#include <QLabel>

namespace trevalon::ui {

struct FigureLabels {
    QLabel *lblraces = nullptr, *lblwin = nullptr, *lblplace = nullptr, *lblshow = nullptr, *lblprize = nullptr;
    QLabel *lblcareerraces = nullptr, *lblcareerwin = nullptr, *lblcareerplace = nullptr, *lblcareershow = nullptr,
           *lblcareerprize = nullptr;

    // Shows the texts in the labels.
    void setfigures(const FigureTexts& texts);
};

}  // namespace trevalon::ui
