#pragma once
// Every message box and the one input box of the game go through this, so the logic can
// speak to the player without knowing about windows, and tests can read what was said.
#include <optional>
#include <string>
#include <vector>

namespace trevalon {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal OK box with the game's text (Windows-1252 bytes).
    virtual void message(const std::string& text) = 0;
    // The unrecoverable-error box; the caller ends the program after it.
    virtual void critical(const std::string& text) { message(text); }
    // The input box; nothing when the player cancels. Returns what was typed, as UTF-8.
    virtual std::optional<std::string> input(const std::string& prompt) = 0;
};

// Remembers every text and answers the input box from a script.
class RecordingDialogs : public Dialogs {
public:
    void message(const std::string& text) override { messages.push_back(text); }
    void critical(const std::string& text) override { criticals.push_back(text); }
    std::optional<std::string> input(const std::string& prompt) override {
        prompts.push_back(prompt);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    std::vector<std::string> messages;
    std::vector<std::string> criticals;
    std::vector<std::string> prompts;
    std::vector<std::optional<std::string>> answers;
};

}  // namespace trevalon
