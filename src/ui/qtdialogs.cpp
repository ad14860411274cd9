#include "ui/qtdialogs.hpp"

#include "data/text.hpp"
#include "season/hub.hpp"
#include "ui/widgets.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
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

std::optional<std::string> QtDialogs::inputname(const std::string& prompt, std::size_t most) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(hubcaption);
    box.setLabelText(shown(prompt));
    box.setInputMode(QInputDialog::TextInput);
    // The line edit exists once the mode is set; it takes no more than the field keeps.
    if (auto* edit = box.findChild<QLineEdit*>()) edit->setMaxLength(static_cast<int>(most));
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    // Characters beyond the field, pasted past the edit's own limit, are cut all the same.
    return firstcharacters(box.textValue().toStdString(), most);
}

}  // namespace trevalon::ui
