/*
 * Finds and reads the files of the content folder by name. The folder is walked once for each app,
 * at the first lookup, and later calls answer from that index, so a file added afterwards is not
 * found. `ReadJson` builds on `ReadText`, which builds on `Locate`.
 */
#include "platform/app/Content.h"

#include "platform/app/App.h"
#include "platform/app/Log.h"
#include "platform/core/Strings.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace dewdrop::Content {

namespace {

namespace fs = std::filesystem;

/// Every file of the content folder. Only what is listed here can be opened, whatever a path says.
struct Index {
    Index()
    {
        const fs::path& top = CurrentHost().Paths().content;
        std::error_code error;
        for (fs::recursive_directory_iterator it(top, error), end; it != end; it.increment(error)) {
            if (!it->is_regular_file(error))
                continue;
            fs::path name = it->path().lexically_relative(top);
            // A full name overwrites its key, while the `emplace` of a stem leaves a taken key
            // alone. So with "a.json" and "a.png", the key "a" opens whichever the walk meets
            // first.
            files[ToLower(name.generic_string())] = it->path();
            // `replace_extension` changes `name` itself, so the full name has to be stored before
            // this.
            stems.push_back(name.replace_extension().generic_string());
            files.emplace(ToLower(stems.back()), it->path());
        }
        std::sort(stems.begin(), stems.end());
    }

    std::unordered_map<std::string, fs::path> files;
    std::vector<std::string> stems;
};

} // namespace

std::optional<fs::path> Locate(std::string_view path)
{
    const auto& files = Service<Index>().files;
    const auto found = files.find(ToLower(path));
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ReadText(std::string_view path)
{
    // An unknown path turns into an empty one, which fails to open, so both cases end in the same
    // report.
    std::ifstream file(Locate(path).value_or(fs::path()), std::ios::binary);
    if (!file) {
        ReportError("missing resource \"{}\"", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::optional<Json> ReadJson(std::string_view path)
{
    const auto text = ReadText(path);
    if (!text)
        return std::nullopt;
    std::string error;
    auto json = Json::Parse(*text, &error);
    if (!json)
        ReportError("{}: {}", path, error);
    return json;
}

std::vector<std::string> List(std::string_view folder)
{
    // The slash keeps "tables" from matching "tablesOld/x".
    const std::string prefix = ToLower(folder) + "/";
    std::vector<std::string> paths;
    for (const std::string& stem : Service<Index>().stems) {
        if (ToLower(stem).starts_with(prefix))
            paths.push_back(stem.substr(prefix.size()));
    }
    return paths;
}

} // namespace dewdrop::Content
