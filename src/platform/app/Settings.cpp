/*
 * Builds one table of settings on first use: the shipped JSON, then the host's overrides, key by
 * key. `Get`, `Text` and `Set` all work on that table, and `Set` writes no file. `ReadFile` does
 * not touch the table, so it can be used on a file by itself.
 */
#include "platform/app/Settings.h"

#include "platform/app/App.h"
#include "platform/app/Content.h"
#include "platform/app/Log.h"
#include "platform/core/RegularFile.h"

namespace dewdrop::Settings {
namespace {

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
        // `value_or` hides that nothing was read, so `error` alone tells of a failure here. Each
        // way out of `ReadFile` without a value therefore has to fill it.
        if (!error.empty())
            ReportError("The settings in {} are ignored: {}", file.string(), error);
        // Kinds are compared at the top level only: where an object is shipped, any object passes,
        // whatever its members are.
        for (const auto& [key, value] : overrides.Entries()) {
            const Json& shipped = all[key];
            // A key that is not shipped, or is shipped as null, takes a value of any kind. Over a
            // shipped 3, an override of 2.5 is taken, but "3" is reported.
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
    const FileContents text = ReadRegularFile(file, kLargestFile);
    if (!text.bytes) {
        error = text.problem;
        return std::nullopt;
    }
    std::string parseError;
    std::optional<Json> overrides = Json::Parse(*text.bytes, &parseError);
    if (!overrides) {
        error = parseError;
        return std::nullopt;
    }
    // Valid JSON such as [1, 2] gets this far, but has no keys to lay over the settings.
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
