#include "platform/storage/Storage.h"

#include "platform/app/App.h"
#include "platform/app/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

namespace dewdrop::Storage {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

constexpr std::size_t kReadBlock = 16384;

fs::path Resolve(std::string_view path)
{
    return CurrentHost().Paths().data / path;
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

/// Reports the error, if it is one.
bool Succeeded(std::error_code error, std::string_view action, const fs::path& file)
{
    if (error)
        ReportError("cannot {} {}: {}", action, file.string(), error.message());
    return !error;
}

std::error_code WriteThrough(const fs::path& path, std::string_view bytes)
{
    const File file(std::fopen(path.c_str(), "wbe"));
    const bool written =
        file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : LastError();
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder)
{
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

bool Exists(std::string_view path)
{
    std::error_code ignored;
    return fs::exists(Resolve(path), ignored);
}

std::vector<std::string> List(std::string_view suffix)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(Resolve(""), error), end; it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.ends_with(suffix) && it->is_regular_file(error))
            names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Read(std::string_view path)
{
    const fs::path source = Resolve(path);
    const File file(std::fopen(source.c_str(), "rbe"));
    if (!file && errno == ENOENT)
        return std::nullopt;

    std::string bytes;
    std::array<char, kReadBlock> block{};
    while (file && !std::feof(file.get()) && !std::ferror(file.get()))
        bytes.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
    const bool whole = file && !std::ferror(file.get());
    if (!Succeeded(whole ? std::error_code() : LastError(), "read", source))
        return std::nullopt;
    return bytes;
}

bool Write(std::string_view path, std::string_view bytes)
{
    const fs::path target = Resolve(path);
    const fs::path draft = fs::path(target).concat(".new");

    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (!error)
        error = WriteThrough(draft, bytes);
    if (!error)
        fs::rename(draft, target, error);
    if (error)
        unlink(draft.c_str());
    else
        SyncFolder(target.parent_path());
    return Succeeded(error, "write", target);
}

bool Remove(std::string_view path)
{
    std::error_code error;
    fs::remove(Resolve(path), error);
    return Succeeded(error, "remove", Resolve(path));
}

std::optional<std::string> SetAside(std::string_view path)
{
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);

    std::error_code error;
    fs::rename(Resolve(path), Resolve(aside), error);
    if (!Succeeded(error, "set aside", Resolve(path)))
        return std::nullopt;
    return aside;
}

} // namespace dewdrop::Storage
