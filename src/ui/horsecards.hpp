#pragma once
// The parts the horse cards share: the figures of a horse, its identity, the trainer's
// rating boxes and the twelve history lists, each built the same way on every card and
// filled from the card's labels. A window holds the parts it shows as public members
// under their control names.
#include "records/horsecard.hpp"
#include "ui/widgets.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <vector>

namespace trevalon::ui {

// The name, age, type, the this-year and lifetime counts and the honours: every card has them.
struct FigureControls {
    QLabel* Label1 = nullptr;
    QLabel* lblAge = nullptr;
    QLabel* lbltype = nullptr;
    QLabel *lblraces = nullptr, *lblwin = nullptr, *lblplace = nullptr, *lblshow = nullptr, *lblprize = nullptr;
    QLabel *lblcareerraces = nullptr, *lblcareerwin = nullptr, *lblcareerplace = nullptr, *lblcareershow = nullptr,
           *lblcareerprize = nullptr;
    QListWidget* lstawards = nullptr;

    // "Age" and "Type" with their values.
    QWidget* buildagetype();
    // The counts under "Stats" ("Rcs", "Win", "Plc", "Shw", "Prize" by "This Year" and "Lifetime").
    QWidget* buildstats();
    // The honours under "Horses Awards and Accomplishments".
    QWidget* buildawards();
    void showfigures(const CardLabels& labels);
};

// The twelve history lists side by side, their rows level, scrolled together.
struct HistoryControls {
    QListWidget *List1 = nullptr, *List2 = nullptr, *List3 = nullptr, *List5 = nullptr, *List7 = nullptr,
                *List9 = nullptr, *List11 = nullptr, *List13 = nullptr, *List14 = nullptr, *List15 = nullptr,
                *List16 = nullptr, *List17 = nullptr;
    QScrollArea* historyarea = nullptr;

    std::vector<QListWidget*> historylists() const;
    QWidget* buildhistory(QWidget* owner);
    // Every list afresh, each as high as its rows.
    void showhistory(const HistoryRows& rows);
};

// Everything of the horse card that the owner's card shows too.
struct CardControls : FigureControls, HistoryControls {
    QLabel *lblOwner = nullptr, *lblTrainer = nullptr, *lblGait = nullptr, *lbltime = nullptr;
    ClickLabel *lblfather = nullptr, *lblmother = nullptr;
    QLabel *lblscheduled = nullptr, *lbllastrace = nullptr;
    QPushButton *Command2 = nullptr, *Command1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel *Label39 = nullptr, *Label41 = nullptr, *Label43 = nullptr, *Label45 = nullptr, *Label49 = nullptr,
           *Label57 = nullptr;

    // Owner, trainer, father, mother, gait and best time; the heads of the last three are
    // named by the card (the owner's card numbers them apart).
    QWidget* buildidentity(const char* fatherhead, const char* gaithead, const char* timehead);
    // "Show This Year", "Show Previous Year", then the comments.
    QWidget* buildbuttons();
    // The entered day and the days since the last race.
    QWidget* buildschedule();
    // The trainer's comments `Label6`.
    QLabel* buildcomments();
    // The six rating boxes under "TRAINER COMMENTS".
    QWidget* buildratings();
    void showlabels(const CardLabels& labels);
};

// The look the cards share.
QString cardstyle();
// A head label with its fixed caption.
QLabel* headlabel(const char* name, const char* caption);
// A translucent panel holding `content`.
QWidget* panel(QWidget* content);

}  // namespace trevalon::ui
