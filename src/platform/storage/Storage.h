#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files in the player's data folder. A path counts from its top: "promos/data.dat".
/// Every failure is reported, so a caller need only act on it; the `Try` forms say nothing and give
/// the failure to a caller who has more to say about it.
namespace dewdrop::Storage {

inline constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

/// What reading a file found.
struct Reading {
    /// Nothing when there is no such file, or when it cannot be read.
    std::optional<std::string> bytes;
    /// Why it cannot be read, such as "not a regular file"; empty when it was read or is missing.
    std::string problem;
    /// The file may be sound but cannot be reached or read now: the folder is shut, a file stands
    /// in place of a folder, the disk fails. Otherwise the problem is what stands there.
    bool isOutOfReach = false;

    bool IsMissing() const { return !bytes && problem.empty(); }
};

/// The failure of a write or a move, as one line; empty when there was none.
using Problem = std::string;

bool Exists(std::string_view path);
/// The files at the top of the folder whose names end in `suffix`, sorted.
std::vector<std::string> List(std::string_view suffix);

/// Reads only a regular file (through a symbolic link, too), and none larger than `mostBytes`, so
/// that neither a pipe nor an endless device can hold the game up. A dangling link is no file.
Reading TryRead(std::string_view path, std::size_t mostBytes = kAnySize);
/// Nothing, without complaint, when there is no such file.
std::optional<std::string> Read(std::string_view path, std::size_t mostBytes = kAnySize);

/// Makes the folders on the way. Failing or killed at any point, it leaves either the old file or
/// the new one. It never writes through a link at the name of a file, nor outside the data folder
/// and the folders that it links to: whatever stands at the name of its draft is cleared first,
/// and the file replaces whatever stands at its name. A link in place of a folder is followed, as
/// reading follows it.
Problem TryWrite(std::string_view path, std::string_view bytes);
bool Write(std::string_view path, std::string_view bytes);

/// True when the file is not there afterwards.
bool Remove(std::string_view path);

/// Where a damaged file has been kept, or why it could not be.
struct Kept {
    std::optional<std::string> path;
    Problem problem;
};
/// Keeps a damaged file, or whatever stands at its name, as "<path>.damaged-N", numbered after the
/// newest copy of it, where no write reaches it. A file stays at its own name too until something
/// is written there, so that a failing or killed save still finds it. A file of the same bytes as
/// a copy already kept in its folder is not kept again, and that copy's path is given. Only the
/// five newest copies of each file are kept; older ones are removed.
Kept TrySetAside(std::string_view path);
/// Gives the path that the file is kept at.
std::optional<std::string> SetAside(std::string_view path);

} // namespace dewdrop::Storage
