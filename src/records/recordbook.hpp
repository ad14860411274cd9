#pragma once
// The record book: the fastest pacer and the fastest trotter ever timed at the raceway, as
// records.out holds them. It writes nothing.
#include <filesystem>
#include <string>

namespace trevalon {

struct RecordBookView {
    // Pacer column, top to bottom.
    std::string Label1 = "FASTEST PACER";
    std::string Label2;  // the holder
    std::string Label3;  // "Time: 1: 55.2"
    std::string Label4;  // "Day 23 Year 2001"
    std::string Label5;  // the race title
    // Trotter column.
    std::string Label10 = "FASTEST TROTTER";
    std::string Label6;
    std::string Label7;
    std::string Label8;
    std::string Label9;
};

// Reads records.out; a missing or malformed file is a FileError naming it.
RecordBookView loadrecordbook(const std::filesystem::path& folder);

}  // namespace trevalon
