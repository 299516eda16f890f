#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace dewdrop {

/// What reading a file found.
struct FileContents {
    /// Nothing unless the whole file was read.
    std::optional<std::string> bytes;
    /// Why not, in a few words, such as "not a regular file"; empty when it was read.
    std::string problem;
    /// The system's error number behind the problem. Zero when there was none, and when what
    /// stands there is no regular file or too large a one.
    int error = 0;
};

/// Reads only a regular file (through a symbolic link, too), and none larger than `mostBytes`. It
/// is opened without waiting, so that neither a pipe nor an endless device can hold the caller up.
FileContents ReadRegularFile(const std::filesystem::path& file, std::size_t mostBytes);

} // namespace dewdrop
