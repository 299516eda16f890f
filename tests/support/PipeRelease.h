#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace dewdrop {

/// Lets go of a reader that waits at a pipe, after a second, so that a reader that waits fails a
/// test rather than hanging it.
class PipeRelease {
public:
    explicit PipeRelease(std::filesystem::path pipe)
        : releaser([this, pipe = std::move(pipe)] {
              constexpr auto kPatience = std::chrono::seconds(1);
              const auto start = std::chrono::steady_clock::now();
              for (; !isDone; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
                  if (std::chrono::steady_clock::now() - start < kPatience)
                      continue;
                  if (const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); end >= 0)
                      close(end);
              }
          })
    {
    }
    PipeRelease(const PipeRelease&) = delete;
    PipeRelease& operator=(const PipeRelease&) = delete;
    ~PipeRelease()
    {
        isDone = true;
        releaser.join();
    }

private:
    std::atomic<bool> isDone = false;
    std::thread releaser;
};

} // namespace dewdrop
