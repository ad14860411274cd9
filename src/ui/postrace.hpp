#pragma once
// The post-race chart window: one race's chart, a line per starter in the order they
// finished. It opens over the window that asks for it (the raceway after a watched race,
// its past-race labels, a horse card's race lines), and that window stays open beneath.
#include "raceday/postrace.hpp"
#include "ui/navigator.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <utility>
#include <vector>

namespace trevalon::ui {

// The strip across the top of the chart that carries the column headings. It writes each
// heading over the column it names, wherever the layout has put that column.
class ChartHeadings : public QWidget {
    Q_OBJECT
public:
    explicit ChartHeadings(QWidget* parent = nullptr);
    void addheading(QWidget* column, const QString& text);
    // A title over a run of columns, from `first` to `last`.
    void addgroup(QWidget* first, QWidget* last, const QString& text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect columnspan(QWidget* first, QWidget* last) const;

    std::vector<std::pair<QPointer<QWidget>, QString>> headings_;
    struct Group {
        QPointer<QWidget> first, last;
        QString text;
    };
    std::vector<Group> groups_;
};

class postrace : public QWidget {
    Q_OBJECT
public:
    // A top-level window of its own: it opens over the window that asked for it and stands
    // until it is closed.
    explicit postrace(GameContext& ctx);

    // Reads transfer.ddd and the chart it names and fills every list afresh. A chart that
    // is not on file (or holds no runner) is told to the player and leaves the lists as they
    // were; a damaged chart or selector ends the game. True when the lists now show the chart.
    bool load();

    // Puts a chart's lists into the controls, replacing what they showed.
    void fill(const PostRaceContent& content);

    // The chart window now open on this game, if any.
    static postrace* current(const GameContext& ctx);

    const GameContext& context() const { return ctx_; }
    const PostRaceContent& content() const { return content_; }

    ChartHeadings* Picture1;
    QLabel* lblrace;  // which race the chart is of: "Day 23  -  Race 4"
    QListWidget* List1;
    QListWidget* List2;
    QListWidget* List3;
    QListWidget* List5;
    QListWidget* List7;
    QListWidget* List9;
    QListWidget* List11;
    QListWidget* List13;
    QListWidget* List14;
    QListWidget* List15;
    QListWidget* List16;
    QListWidget* List17;
    QPushButton* Command1;

    // Every list, left to right.
    std::vector<QListWidget*> lists() const;

    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void selectrow(int row);

    GameContext& ctx_;
    PostRaceContent content_;
};

// Shows the chart named by transfer.ddd over `opener`. A chart window already open on this
// game is filled again with it and brought to the front; otherwise a new one opens. Gives
// the window showing the chart, or nothing when there was no chart to show (the player has
// been told) or a damaged file ended the game.
postrace* showpostrace(GameContext& ctx, QWidget* opener);

// The same, after writing transfer.ddd with the day and race slot of the chart to show.
postrace* showpostrace(GameContext& ctx, QWidget* opener, int day, int race);

}  // namespace trevalon::ui
