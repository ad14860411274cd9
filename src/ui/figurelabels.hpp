#pragma once
// The ten labels of a horse's figures, this season and over its career, as the cards, the
// stable window and the sale hold them under their control names.
#include "records/figuretexts.hpp"

#include <QLabel>
#include <array>
#include <functional>

namespace trevalon::ui {

struct FigureLabels {
    QLabel *lblraces = nullptr, *lblwin = nullptr, *lblplace = nullptr, *lblshow = nullptr, *lblprize = nullptr;
    QLabel *lblcareerraces = nullptr, *lblcareerwin = nullptr, *lblcareerplace = nullptr, *lblcareershow = nullptr,
           *lblcareerprize = nullptr;

    // Makes the ten labels, each by `make` under its control name, this season's and the
    // career's of each column in turn.
    void makefigures(const std::function<QLabel*(const char* name)>& make);
    // This season's labels and the career's, races to prize money.
    std::array<QLabel*, 5> seasonfigures() const { return {lblraces, lblwin, lblplace, lblshow, lblprize}; }
    std::array<QLabel*, 5> careerfigures() const {
        return {lblcareerraces, lblcareerwin, lblcareerplace, lblcareershow, lblcareerprize};
    }

    // Shows the texts in the labels.
    void setfigures(const FigureTexts& texts);
};

}  // namespace trevalon::ui
