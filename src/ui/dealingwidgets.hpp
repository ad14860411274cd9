/*
 * Provides one style sheet and small factories for named labels and lists. The factories set no
 * parent, so the caller must place each widget in a layout or parent it, or nothing deletes it. A
 * sheet set on a label itself outranks one inherited from an ancestor, so the bold, value and link
 * labels keep their colours under panelstyle.
 */
#pragma once
// The look the stable's dealing windows share (selling, the test track, the doctor,
// breeding): cream text on dark panels over the window's picture, gold labels as buttons.
#include "ui/widgets.hpp"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>

namespace trevalon::ui::dealing {

// Only the text is const: the pointer is one variable for the whole program, and reassigning it
// would affect every later reader.
inline const char* panelstyle =
    "QLabel { color: #f4efe2; }"
    "QListWidget { background: rgba(18, 26, 20, 215); color: #f4efe2; border: 1px solid #6d7d5a; }"
    "QListWidget::item:selected { background: #8a6a2e; color: #fff6dc; }"
    "QListWidget:disabled { color: #9a9080; }"
    "QLineEdit { background: rgba(18, 26, 20, 230); color: #fff6dc; border: 1px solid #8a7a4a; padding: 3px; }"
    "QRadioButton { color: #f4efe2; font-weight: bold; }"
    "QPushButton { background: rgba(40, 52, 38, 230); color: #ffe1a0; border: 1px solid #8a7a4a; padding: 3px 6px;"
    " font-weight: bold; } QPushButton:hover { background: #5a5030; }";

inline QLabel* label(const char* name, const std::string& text = "", bool bold = false) {
    auto* l = new QLabel(shown(text));
    l->setObjectName(name);
    if (bold) l->setStyleSheet("QLabel { color: #ffe1a0; font-weight: bold; }");
    return l;
}

inline QLabel* valuelabel(const char* name) {
    auto* l = label(name);
    l->setStyleSheet("QLabel { color: #fff6dc; background: rgba(16, 24, 18, 190); padding: 2px 6px; }");
    // Keeps the dark box visible while the text is still empty.
    l->setMinimumWidth(60);
    return l;
}

inline ClickLabel* linklabel(const char* name, const std::string& text) {
    auto* l = new ClickLabel(shown(text));
    l->setObjectName(name);
    l->setStyleSheet("QLabel { color: #ffd27a; background: rgba(20, 30, 22, 200); padding: 5px 12px;"
                     " border: 1px solid #8a7a4a; border-radius: 4px; font-weight: bold; }"
                     "QLabel:disabled { color: #8a8070; }");
    return l;
}

inline QListWidget* list(const char* name) {
    auto* l = new QListWidget;
    l->setObjectName(name);
    // Equal character widths let text padded with spaces line up from row to row.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    l->setFont(f);
    return l;
}

}  // namespace trevalon::ui::dealing
