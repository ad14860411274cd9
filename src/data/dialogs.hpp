#pragma once
// Every message box and the one input box of the game go through this, so the logic can
// speak to the player without knowing about windows, and tests can read what was said.
#include <cstddef>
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
    // The input box for a name kept in a field of `most` characters: the box takes no more.
    virtual std::optional<std::string> inputname(const std::string& prompt, std::size_t most) {
        auto typed = input(prompt);
        if (typed) *typed = firstcharacters(*typed, most);
        return typed;
    }

    // The first `most` characters of UTF-8 text (a character's bytes are never split).
    static std::string firstcharacters(const std::string& utf8, std::size_t most) {
        std::size_t characters = 0;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const bool starts = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
            if (starts && characters++ == most) return utf8.substr(0, i);
        }
        return utf8;
    }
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
    // Takes what the script types as the real box would: no more than it holds.
    std::optional<std::string> inputname(const std::string& prompt, std::size_t most) override {
        limits.push_back(most);
        return Dialogs::inputname(prompt, most);
    }
    std::vector<std::string> messages;
    std::vector<std::string> criticals;
    std::vector<std::string> prompts;
    std::vector<std::size_t> limits;  // of each name box
    std::vector<std::optional<std::string>> answers;
};

}  // namespace trevalon
