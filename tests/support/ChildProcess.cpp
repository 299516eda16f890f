#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace dewdrop {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

ChildProcess::ChildProcess(std::string_view program, const std::vector<std::string>& arguments,
                           fs::path errorFile, const std::vector<std::string>& environment,
                           const fs::path& inputFile)
    : errorFile(std::move(errorFile))
{
    std::string path = fs::read_symlink("/proc/self/exe").replace_filename(program);
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::array<int, 2> toChild{};
    std::array<int, 2> fromChild{};
    if (pipe2(toChild.data(), O_CLOEXEC) != 0 || pipe2(fromChild.data(), O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (inputFile.empty())
        posix_spawn_file_actions_adddup2(&files, toChild[0], STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, this->errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A test run from a script in the background has SIGINT and SIGQUIT ignored, and a child would
    // keep them so; it starts as from a terminal instead.
    posix_spawnattr_t start;
    posix_spawnattr_init(&start);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&start, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&start, &signals);
    posix_spawnattr_setflags(&start, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    if (posix_spawn(&id, path.c_str(), &files, &start, argv.data(), envp.data()) != 0)
        id = 0;
    posix_spawnattr_destroy(&start);
    posix_spawn_file_actions_destroy(&files);
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    if (!inputFile.empty())
        CloseInput();
    output = fromChild[0];
}

ChildProcess::~ChildProcess()
{
    if (id != 0) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    CloseInput();
    CloseOutput();
}

void ChildProcess::Write(std::string_view text)
{
    // A child that has ended would otherwise end the test with SIGPIPE.
    const auto handler = std::signal(SIGPIPE, SIG_IGN);
    while (input >= 0 && !text.empty()) {
        const ssize_t written = write(input, text.data(), text.size());
        if (written <= 0)
            break;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    std::signal(SIGPIPE, handler);
}

void ChildProcess::CloseInput()
{
    if (input >= 0)
        close(std::exchange(input, -1));
}

void ChildProcess::CloseOutput()
{
    if (output >= 0)
        close(std::exchange(output, -1));
}

std::optional<std::string> ChildProcess::ReadLine(Seconds timeout)
{
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    while (unread.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{output, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        std::array<char, 4096> piece{};
        const ssize_t got = read(output, piece.data(), piece.size());
        if (got <= 0)
            return std::nullopt;
        unread.append(piece.data(), static_cast<std::size_t>(got));
    }
    const std::size_t end = unread.find('\n');
    std::string line = unread.substr(0, end);
    unread.erase(0, end + 1);
    return line;
}

void ChildProcess::Signal(int number) const
{
    if (id != 0)
        kill(id, number);
}

std::optional<int> ChildProcess::Wait(Seconds timeout)
{
    constexpr std::chrono::milliseconds kPoll{10};
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    for (int status = 0; id != 0; std::this_thread::sleep_for(kPoll)) {
        if (waitpid(id, &status, WNOHANG) == id) {
            id = 0;
            return status;
        }
        if (Clock::now() > deadline)
            break;
    }
    return std::nullopt;
}

std::string ChildProcess::Errors() const
{
    std::ostringstream text;
    text << std::ifstream(errorFile).rdbuf();
    return text.str();
}

} // namespace dewdrop
