#pragma once
// The look the three shop windows share: a background picture, goods in framed panels,
// "Purchase" labels that read as buttons.
#include "ui/goods.hpp"
#include "ui/widgets.hpp"

#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>
#include <string>

namespace trevalon::ui {

// The shops are maximised with a fixed border and no minimise or maximise button.
void shopwindowframe(QMainWindow* window, const char* name, const char* caption);
// The window's background, with the panel and label styles set on it.
PictureBackground* shopbackground(QMainWindow* window, const Theme& look);

QLabel* shoplabel(const Theme& look, const char* name, const std::string& text, const char* style = "text");
ClickLabel* shopbutton(const Theme& look, const char* name, const std::string& text);
// A description in its panel's column: it takes the column's spare height, and half a line
// of room parts its last line from what follows it.
void adddescription(QVBoxLayout* column, QLabel* description);
// A picture box holding a picture of the goods.
QLabel* goodsbox(const char* name, Goods kind, QSize size);

}  // namespace trevalon::ui
