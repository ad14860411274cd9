#pragma once
// The parts the horse cards share: the figures of a horse, its identity, the trainer's
// rating boxes and the twelve history lists, each built the same way on every card and
// filled from the card's labels, and what the clicks on them do. A window holds the parts it
// shows as public members under their control names.
#include "records/horsecard.hpp"
#include "records/retiredcard.hpp"
#include "ui/figurelabels.hpp"
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace trevalon::ui {

// The name, age, type, the this-year and lifetime counts and the honours: every card has them.
struct FigureControls : FigureLabels {
    QLabel* Label1 = nullptr;
    QLabel* lblAge = nullptr;
    QLabel* lbltype = nullptr;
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

// Everything of the horse card that the owner's card shows and does too: the page of an
// active horse, whose history rows open their race's chart, whose parents open their retired
// view and whose "Show Previous Year" shows last season. The window keeps the card it loaded
// and lends its page.
class CardControls : public FigureControls, public HistoryControls {
public:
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

    void Command1_Click();
    void List1_Click(int row);
    void lblfather_Click();
    void lblmother_Click();

protected:
    // `lastyear`: how the card words last season's margins.
    CardControls(GameContext& ctx, const MarginTexts& lastyear) : ctx_(ctx), lastyear_(lastyear) {}
    ~CardControls() = default;

    // The top of the page: `Label1`, then the identity with its heads' names, the figures and
    // schedule with `undermiddle` below them, the honours above the buttons, the ratings.
    void buildcardtop(QVBoxLayout* page, const char* fatherhead, const char* gaithead, const char* timehead,
                      std::initializer_list<QWidget*> undermiddle);
    // The foot of the page: the comments and the history; the card's shared controls answer
    // clicks on `window`.
    void buildcardfoot(QVBoxLayout* page, QWidget* window);
    // The card the window loaded last.
    virtual CardPage& cardpage() = 0;

    GameContext& ctx_;

private:
    void openparent(const std::string& caption);

    const MarginTexts& lastyear_;
    QWidget* window_ = nullptr;
};

// Both cards of a retired horse: the hand-over, the load of retired.dat and the figures on a
// page of the same margins. Each card shows its own box or note beside them.
class RetiredControls : public FigureControls {
public:
    // The hand-over: pass.dat has been written; `record` is the retired.dat record (0 for none).
    void handover(int record);
    void load();

    const RetiredCard& card() const { return card_; }

protected:
    explicit RetiredControls(GameContext& ctx) : ctx_(ctx) {}
    ~RetiredControls() = default;

    // The page on `back`.
    static QVBoxLayout* retiredpage(QWidget* back);
    // Age and type beside the counts.
    QHBoxLayout* buildfiguresrow();
    // What the card shows of its own once the figures are up.
    virtual void showown() = 0;

    GameContext& ctx_;
    RetiredCard card_;

private:
    int handed_ = 0;
};

// The look the cards share.
QString cardstyle();
// The background of a card that opens over another window, filling `window`.
QWidget* overcardback(QWidget* window);
// The background of an owner's card, the stable window's picture, as `window`'s centre.
QWidget* ownercardback(QMainWindow* window);
// A head label with its fixed caption.
QLabel* headlabel(const char* name, const char* caption);
// A translucent panel holding `content`.
QWidget* panel(QWidget* content);

}  // namespace trevalon::ui
