#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dewdrop {

/// A program of this build, such as "dewdrop_playtest", run as a process of its own: the test
/// writes to its stdin, or has it read a file, and reads its stdout; its stderr goes to a file.
/// Killed with its owner.
class ChildProcess {
public:
    using Seconds = std::chrono::duration<double>;

    ChildProcess(std::string_view program, const std::vector<std::string>& arguments,
                 std::filesystem::path errorFile, const std::vector<std::string>& environment = {},
                 const std::filesystem::path& inputFile = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Write(std::string_view text);
    void CloseInput();
    /// Nothing it writes to stdout from then on has a reader.
    void CloseOutput();
    /// Nothing once it has ended, or when no whole line comes within `timeout`.
    std::optional<std::string> ReadLine(Seconds timeout = Seconds(60));
    void Signal(int number) const;
    /// Its status, as waitpid gives it. Nothing when it is still running after `timeout`.
    std::optional<int> Wait(Seconds timeout = Seconds(60));
    /// What it wrote to stderr so far.
    std::string Errors() const;

private:
    pid_t id = 0;
    int input = -1;
    int output = -1;
    std::filesystem::path errorFile;
    std::string unread;
};

} // namespace dewdrop
