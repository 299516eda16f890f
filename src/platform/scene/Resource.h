#pragma once

#include "platform/app/Content.h"
#include "platform/app/Log.h"
#include "platform/app/Service.h"
#include "platform/core/Strings.h"
#include "platform/scene/Reader.h"

#include <memory>

namespace dewdrop {

/// The `T` made from a JSON file of the content folder `T::kFolder`, read once for the app by
/// `T::Read(json, reader)`. Null, and reported, when the file is missing or is no JSON.
template <class T>
std::shared_ptr<const T> LoadResource(std::string_view path)
{
    struct Cache {
        std::unordered_map<std::string, std::shared_ptr<const T>> files;
    };
    auto& cached = Service<Cache>().files[ToLower(path)];
    if (cached)
        return cached;

    const std::string file = fmt::format("{}/{}.json", T::kFolder, path);
    const auto json = Content::ReadJson(file);
    if (!json)
        return nullptr;
    auto resource = std::make_shared<T>();
    resource->path = path;
    Reader reader(file);
    resource->Read(*json, reader);
    reader.ReportProblems();
    return cached = resource;
}

/// Reads a field that holds such a resource's path.
template <class T>
bool ReadResource(const Json& json, std::shared_ptr<const T>& resource, Reader& reader)
{
    if (!Content::Locate(fmt::format("{}/{}.json", T::kFolder, json.AsText())))
        return reader.Fail(fmt::format("nothing in {}/ is named {}", T::kFolder, json.Dump()));
    resource = LoadResource<T>(json.AsText());
    return resource != nullptr;
}

} // namespace dewdrop
