#pragma once
// The newspaper: paper.out line by line, with "Delete News". It is shown over a window that
// only hides while the paper is up (the stable window) and is shown again, as it was, when
// the paper closes: by "Exit", by the close box or by Alt+F4 alike.
#include "ui/navigator.hpp"
#include "ui/widgets.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

namespace trevalon::ui {

class frmPaper : public QMainWindow {
    Q_OBJECT
public:
    // `showagain` is the window to show again when the paper closes (none: nothing is shown).
    explicit frmPaper(GameContext& ctx, QWidget* showagain = nullptr);
    void load();

    QMenu* mnuMain;
    QAction* mnuExit;
    QLabel* Label1;       // "Trevalon Raceway News"
    ClickLabel* Label2;   // "Delete News"
    QListWidget* List1;

    void Label2_Click();
    void mnuExit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(const std::vector<std::string>& lines);

    GameContext& ctx_;
    QPointer<QWidget> showagain_;
};

// Loads and shows the newspaper, then hides `over`, which the paper shows again when it
// closes. Gives nothing when paper.out could not be read (the game has ended).
frmPaper* showpaper(GameContext& ctx, QWidget* over);

}  // namespace trevalon::ui
