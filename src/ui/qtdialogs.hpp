#pragma once
#include "data/dialogs.hpp"

#include <QWidget>

namespace trevalon::ui {

// The game's message boxes and input box on the screen.
class QtDialogs : public Dialogs {
public:
    void message(const std::string& text) override;
    void critical(const std::string& text) override;
    std::optional<std::string> input(const std::string& prompt) override;
    std::optional<std::string> inputname(const std::string& prompt, std::size_t most) override;
};

}  // namespace trevalon::ui
