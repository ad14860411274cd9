#pragma once
// One of the game's programs run as a player runs it: its own process, a current folder and
// environment of the test's choosing, what it prints and how it ends.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace trevalon::testing {

struct ProgramStart {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::filesystem::path cwd;  // empty: the test's own
    // A variable set to nullopt is removed from the program's environment.
    std::map<std::string, std::optional<std::string>> env;
    std::filesystem::path out = "/dev/null";  // where its standard output and error go
    std::filesystem::path err = "/dev/null";
};

// Starts the program and returns its process id (the child exits 127 when it cannot start).
inline pid_t startprogram(const ProgramStart& start) {
    std::vector<std::string> words{start.program.string()};
    words.insert(words.end(), start.args.begin(), start.args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    for (const auto& [name, value] : start.env) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    const int out = ::open(start.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(start.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
    if (!start.cwd.empty() && ::chdir(start.cwd.c_str()) != 0) ::_exit(127);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// How a finished program ended: its exit status, or 128 + the signal that ended it.
inline int endstatus(int waitstatus) {
    if (WIFEXITED(waitstatus)) return WEXITSTATUS(waitstatus);
    if (WIFSIGNALED(waitstatus)) return 128 + WTERMSIG(waitstatus);
    return -1;
}

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string filetext(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program to its end; `scratch` is a folder of the test's for what it prints.
inline ProgramRun runprogram(ProgramStart start, const std::filesystem::path& scratch) {
    start.out = scratch / "program.out";
    start.err = scratch / "program.err";
    const pid_t pid = startprogram(start);
    int waitstatus = 0;
    while (::waitpid(pid, &waitstatus, 0) < 0 && errno == EINTR) {
    }
    ProgramRun run{endstatus(waitstatus), filetext(start.out), filetext(start.err)};
    std::filesystem::remove(start.out);
    std::filesystem::remove(start.err);
    return run;
}

// What stands in a folder, every name below it, sorted: to show that a run wrote nothing.
inline std::vector<std::string> foldertree(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(e.path(), folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace trevalon::testing
