#include "platform/app/Settings.h"

#include "platform/app/App.h"
#include "platform/app/Content.h"
#include "platform/app/Log.h"
#include "platform/core/OwnedDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace dewdrop::Settings {
namespace {

constexpr std::size_t kReadPiece = 64 * 1024;

/// Nothing, with `error` set, unless the whole file could be read within `kLargestFile`.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::string& error)
{
    // Without O_NONBLOCK a pipe would hold the game until something wrote to it.
    const OwnedDescriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status{};
    if (!opened || fstat(opened.Get(), &status) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "it is not a regular file";
        return std::nullopt;
    }
    const std::string tooLarge = fmt::format("it is larger than {} MiB", kLargestFile >> 20);
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestFile) {
        error = tooLarge;
        return std::nullopt;
    }
    // The file may grow while it is read, so the limit holds for what is read too.
    std::string text;
    std::array<char, kReadPiece> piece{};
    while (text.size() <= kLargestFile) {
        const ssize_t got = read(opened.Get(), piece.data(), piece.size());
        if (got == 0)
            return text;
        if (got < 0 && errno != EINTR) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        text.append(piece.data(), std::max<ssize_t>(got, 0));
    }
    error = tooLarge;
    return std::nullopt;
}

/// Integers and fractions are one kind: a setting never tells them apart.
std::string_view KindName(const Json& value)
{
    if (value.IsBool())
        return "true or false";
    if (value.IsNumber())
        return "a number";
    if (value.IsText())
        return "text";
    if (value.IsArray())
        return "a list";
    if (value.IsObject())
        return "an object";
    return "null";
}

struct Values {
    Values() : all(Content::ReadJson("settings").value_or(Json()))
    {
        const std::filesystem::path& file = CurrentHost().Paths().settings;
        if (file.empty())
            return;
        std::string error;
        const Json overrides = ReadFile(file, error).value_or(Json());
        if (!error.empty())
            ReportError("The settings in {} are ignored: {}", file.string(), error);
        for (const auto& [key, value] : overrides.Entries()) {
            const Json& shipped = all[key];
            if (shipped.IsNull() || KindName(shipped) == KindName(value))
                all.Set(key, value);
            else
                ReportError("The setting \"{}\" in {} is ignored: it must be {}, not {}", key,
                            file.string(), KindName(shipped), KindName(value));
        }
    }

    Json all;
};

} // namespace

std::optional<Json> ReadFile(const std::filesystem::path& file, std::string& error)
{
    const std::optional<std::string> text = ReadSmallFile(file, error);
    if (!text)
        return std::nullopt;
    std::string parseError;
    std::optional<Json> overrides = Json::Parse(*text, &parseError);
    if (!overrides) {
        error = parseError;
        return std::nullopt;
    }
    if (!overrides->IsObject()) {
        error = "it holds no JSON object";
        return std::nullopt;
    }
    return overrides;
}

const Json& Get(std::string_view key)
{
    return Service<Values>().all[key];
}

const std::string& Text(std::string_view key)
{
    return Get(key).AsText();
}

void Set(std::string_view key, Json value)
{
    Service<Values>().all.Set(key, std::move(value));
}

} // namespace dewdrop::Settings
