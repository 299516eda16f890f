#include "platform/app/Settings.h"

#include "platform/app/App.h"
#include "platform/app/Content.h"
#include "platform/app/Log.h"

#include <fstream>
#include <sstream>

namespace dewdrop::Settings {
namespace {

Json ReadOverrides(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    std::string error = "expected a readable file with one JSON object";
    const auto overrides = stream ? Json::Parse(text.str(), &error) : std::nullopt;
    if (overrides && overrides->IsObject())
        return *overrides;
    ReportError("The settings in {} are ignored: {}", file.string(), error);
    return {};
}

struct Values {
    Values() : all(Content::ReadJson("settings").value_or(Json()))
    {
        const std::filesystem::path& file = CurrentHost().Paths().settings;
        const Json overrides = file.empty() ? Json() : ReadOverrides(file);
        for (const auto& [key, value] : overrides.Entries())
            all.Set(key, value);
    }

    Json all;
};

} // namespace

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
