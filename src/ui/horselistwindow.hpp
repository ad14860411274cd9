#pragma once
// The two horse list windows share their make: a row of column buttons over parallel columns,
// forty rows a page, "Next 40" under them, and a click on a name that opens the horse's card.
#include "records/horselists.hpp"
#include "ui/listcolumns.hpp"
#include "ui/navigator.hpp"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <vector>

namespace trevalon::ui {

class HorseListWindow : public QMainWindow {
    Q_OBJECT
public:
    // The window's load: the files, then the name order on the first page.
    void load();
    const HorseList& list() const { return list_; }

    // A column button (its order code, from 1), "Next 40" and a click on line `line` of lstName.
    void order_Click(int code);
    void Command2_Click();
    void lstName_Click(int line);

    // Opens the card of a clicked horse; the window sets it to its card, tests may replace it.
    CardOpener opencard;

    // Left to right, as the lists' own names say; the buttons likewise (none over a column
    // without an order).
    std::vector<QListWidget*> columns;
    std::vector<QPushButton*> buttons;
    QPushButton* Command2;

protected:
    // A heading over the columns `first` to `last` (from 0).
    struct Heading {
        const char* name;
        const char* text;
        int first;
        int last;
    };
    HorseListWindow(GameContext& ctx, HorseListKind kind, const std::vector<Heading>& headings, QWidget* parent);
    QLabel* heading(const char* name) const;

    GameContext& ctx_;

private:
    void bind();

    HorseList list_;
    std::vector<QLabel*> headings_;
};

}  // namespace trevalon::ui
