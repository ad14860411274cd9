#pragma once
// The raceway: the race card, the odds board, the claim boxes, the tote board and the oval
// on which the day's races are run.
#include "raceday/raceway.hpp"
#include "ui/navigator.hpp"
#include "ui/theme.hpp"
#include "ui/widgets.hpp"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

namespace trevalon::ui {

// One runner's dot on the oval.
class RaceDot : public QWidget {
    Q_OBJECT
public:
    RaceDot(QColor colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

// The oval, drawn from the track's own geometry in twips and scaled to the space it has.
class OvalView : public QWidget {
    Q_OBJECT
public:
    explicit OvalView(QWidget* parent = nullptr);
    // Where a point of the track, in twips, lies in the widget, and how many pixels a twip is.
    QPointF place(double x, double y) const;
    double scale() const;
    // The least room it takes, at the window's scale.
    void setminimum(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

signals:
    void resized();

private:
    // The track is drawn once for each size and kept: a moving dot repaints what lies
    // beneath it sixty times a second.
    void drawtrack(QPainter& p) const;
    QPixmap track_;
};

class Main : public QWidget {
    Q_OBJECT
public:
    explicit Main(GameContext& ctx, QWidget* parent = nullptr);

    // Reads the day; nothing is posted until the first press.
    void load();
    const Raceway& raceway() const { return rw_; }
    // Whether a race is on the oval (every control waits for it).
    bool racing() const { return racing_; }

    QPushButton* Command3;
    QCheckBox* Showhorses;
    QCheckBox* Highspeed;
    QTimer* Timer1;
    QLabel* racetype;
    QLabel* lblpurse;
    std::array<ClickLabel*, 10> horseinrace{};
    std::array<QLabel*, 10> theowner{};
    std::array<QLabel*, 10> jockeyracing{};
    std::array<QLabel*, 10> horraces{};
    std::array<QLabel*, 10> horwins{};
    std::array<QLabel*, 10> horplace{};
    std::array<QLabel*, 10> horshow{};
    std::array<QLabel*, 10> horprize{};
    std::array<QLabel*, 10> records{};
    std::array<QCheckBox*, 10> Claimhorse{};
    QLabel* Label2;
    std::array<QLabel*, 10> hisodds{};
    std::array<QLabel*, 10> actualodds{};
    QLabel* Label6;
    QLabel* Label15;
    std::array<RaceDot*, 10> Shape1{};
    std::array<QFrame*, 21> Shape2{};
    QListWidget* List1;
    QLabel* Label9;
    QLabel* Label12;
    QLabel* lblfq;
    QLabel* lblsq;
    QLabel* lbltq;
    QLabel* lblfin;
    QLabel* Label13;
    QLabel* lblDay;
    QLabel* lblRace;
    QLabel* lblnotrun;  // on the card of a race that will not be run
    QLabel* autoannounce;
    std::array<ClickLabel*, 12> lblviewpast{};
    QLabel* Label11;
    QFrame* Picture1;  // the tote board
    OvalView* oval;
    // Steps the race on the oval, about sixty ticks a second.
    QTimer* racetimer;

    // What each control does when used; the tests call these as a click would.
    void Command3_Click();
    void Timer1_Timer();
    void lblviewpast_Click(int i);
    void horseinrace_Click(int i);

    // What opens over the raceway once transfer.ddd or pass.dat has been handed over: the
    // post-race chart of the race named in transfer.ddd, and the horse card of the horse in
    // post `post` (0..9).
    std::function<void()> openchart;
    std::function<void(int post)> openhorsecard;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildcontrols();
    void bind();
    void binddots();
    void bindrace();
    void after(RacewayState state);
    void raceframe();
    void setracing(bool on);
    void showchart();

    GameContext& ctx_;
    Theme look_;
    Raceway rw_;
    bool loaded_ = false;
    bool racing_ = false;
};

}  // namespace trevalon::ui
