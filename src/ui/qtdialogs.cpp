#include "ui/qtdialogs.hpp"

#include "data/text.hpp"
#include "season/hub.hpp"
#include "ui/widgets.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace trevalon::ui {

void QtDialogs::message(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), hubcaption, shown(text));
}

void QtDialogs::critical(const std::string& text) {
    QMessageBox::critical(QApplication::activeWindow(), hubcaption, shown(text));
}

std::optional<std::string> QtDialogs::input(const std::string& prompt) {
    bool ok = false;
    QString typed = QInputDialog::getText(QApplication::activeWindow(), hubcaption, shown(prompt), QLineEdit::Normal, {}, &ok);
    if (!ok) return std::nullopt;
    return typed.toStdString();
}

}  // namespace trevalon::ui
