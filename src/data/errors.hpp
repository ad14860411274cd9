#pragma once
#include <stdexcept>
#include <string>

namespace trevalon {

// The one error the game's library throws for a bad, short or missing file.
// Windows that read on past a failure catch it step by step; everywhere else it
// ends the program with a message that names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string file, std::string reason)
        : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}
    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    std::string reason_;
};

}  // namespace trevalon
