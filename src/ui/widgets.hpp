#pragma once
// Small widgets the game's windows share.
#include "ui/theme.hpp"

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace trevalon::ui {

// The game uses labels as buttons: a click on the label carries out its action.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A window area that paints its picture scaled to fill it.
class PictureBackground : public QWidget {
    Q_OBJECT
public:
    explicit PictureBackground(const QString& resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// The game's recurring controls, in the theme's look.
// A label with its object name, its text and, when given, its own style sheet.
QLabel* namedlabel(const char* name, const QString& text = {}, const QString& sheet = {});
// A label used as a button.
ClickLabel* linklabel(const Theme& look, const char* name, const QString& text, int designpixels = 13);
// A heading over a list or a group of figures.
QLabel* headinglabel(const Theme& look, const char* name, const QString& text, int designpixels = 0);
// A figure in its own dark box.
QLabel* valuelabel(const Theme& look, const char* name);
// A dark panel (the page style's "panel" frame).
QFrame* panelframe();
// A list in the fixed-pitch face, so its columns line up.
QListWidget* fixedlist(const Theme& look, const char* name, int designpixels);
// A button that takes no focus, so the keys stay with the lists.
QPushButton* quietbutton(const char* name, const QString& text);
// A menu of the bar and an item of a menu, under their object names.
QMenu* namedmenu(QMenuBar* bar, const char* name, const QString& text);
QAction* namedaction(QMenu* menu, const char* name, const QString& text);

// Windows-1252 bytes of the game to what a label shows, and back.
QString shown(const std::string& cp1252);

// The lines of a list, replacing what it showed: a list filled afresh starts at its first row.
void filllist(QListWidget* list, const std::vector<std::string>& lines);
// The same rows with their texts brought up to date (a figure the window's own action
// changed): the list keeps its place and its chosen row. Other rows are filled afresh.
void refreshlist(QListWidget* list, const std::vector<std::string>& lines);

}  // namespace trevalon::ui
