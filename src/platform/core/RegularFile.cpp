/*
 * Reads a file into memory in blocks, with a limit on its size. The file is opened first and
 * examined through the descriptor, so the checks and the reading concern the same file even if the
 * path is replaced meanwhile. Each failure returns a problem and no bytes.
 */
#include "platform/core/RegularFile.h"

#include "platform/core/OwnedDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace dewdrop {
namespace {

constexpr std::size_t kReadBlock = 16384;

FileContents Failed(int error)
{
    return {.problem = std::generic_category().message(error), .error = error};
}

FileContents TooLarge(std::size_t mostBytes)
{
    return {.problem = fmt::format("larger than {} bytes", mostBytes)};
}

} // namespace

FileContents ReadRegularFile(const std::filesystem::path& file, std::size_t mostBytes)
{
    // Without O_NONBLOCK, opening a pipe that has no writer would wait for one.
    const OwnedDescriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened)
        return Failed(errno);
    struct stat about{};
    if (fstat(opened.Get(), &about) != 0)
        return Failed(errno);
    if (!S_ISREG(about.st_mode))
        return {.problem = "not a regular file"};
    if (static_cast<std::uintmax_t>(about.st_size) > mostBytes)
        return TooLarge(mostBytes);

    std::string bytes;
    // The size is only a hint for the allocation; the loop reads until the end of the file.
    bytes.reserve(static_cast<std::size_t>(about.st_size));
    std::array<char, kReadBlock> block{};
    while (true) {
        const ssize_t got = read(opened.Get(), block.data(), block.size());
        // A signal interrupted the read before any data came, so it is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failed(errno);
        if (got == 0)
            return {.bytes = std::move(bytes)};
        // It may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(got) > mostBytes)
            return TooLarge(mostBytes);
        bytes.append(block.data(), static_cast<std::size_t>(got));
    }
}

} // namespace dewdrop
