#pragma once
// What every fuzz target shares: a game folder of its own in memory, the input written into
// one of its files as raw bytes, and the one rule every reader keeps: it returns a value or
// throws FileError. Anything else (another exception, a crash, a sanitizer report, a value
// whose write-back reads differently) stops the fuzzer with the input that did it.
#include "data/errors.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fuzz {

namespace fs = std::filesystem;

// /dev/shm/trevalon-fuzz-<pid>: emptied for every input, removed at exit.
inline const fs::path& folder() {
    static const fs::path path = [] {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path p = base / ("trevalon-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(p, ec);
        fs::create_directories(p);
        std::atexit([] {
            std::error_code e;
            fs::remove_all(folder(), e);
        });
        return p;
    }();
    return path;
}

// Empties the folder (a reader's write-back of the last input must not leak into this one).
inline void clear() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder(), ec)) fs::remove_all(e.path(), ec);
}

inline void putfile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string getfile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] inline void fault(const std::string& what) {
    std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
    std::abort();
}

inline void check(bool ok, const char* what) {
    if (!ok) fault(what);
}

// Runs a read; a FileError is the reader's lawful answer to bad bytes. Returns whether it read.
template <class F>
bool reads(F&& f) {
    try {
        f();
        return true;
    } catch (const trevalon::FileError&) {
        return false;
    }
}

// The input split into a leading selector byte and the rest.
struct Input {
    std::uint8_t pick = 0;
    std::string_view bytes;
    Input(const std::uint8_t* data, std::size_t size) {
        if (size > 0) {
            pick = data[0];
            bytes = std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1);
        }
    }
};

}  // namespace fuzz
