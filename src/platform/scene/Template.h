#pragma once

#include "platform/scene/Fields.h"

#include <memory>
#include <string>
#include <string_view>

namespace dewdrop {

struct Blueprint;

/// Something to make objects from: a file of `assets/templates`, or a living object to copy.
/// As a field it is written as a resource path, or as a path to an object that begins with "./",
/// "../" or "/".
class Template {
public:
    Template() = default;
    explicit Template(Ref<Object> original) : original(original) {}

    /// Empty, and reported, when there is no such template. Each file is read once.
    static Template Load(std::string_view path);
    /// For tools and tests. `source` stands for the file's name in what is reported.
    static Template FromJson(const Json& json, std::string source);
    static bool Exists(std::string_view path);

    explicit operator bool() const { return blueprint || original; }
    /// The name that its instances get.
    std::string Name() const;

    /// A new object, placed under `parent` as the template says. If it is active there, it has been
    /// prepared on return. An empty template gives nothing.
    Ref<Object> Instantiate(Ref<Object> parent = {}) const;
    /// The same at a world position and rotation.
    Ref<Object> Instantiate(Vec3 position, float rotation = 0, Ref<Object> parent = {}) const;

private:
    friend class TreeBuilder;
    friend struct Codec<Template>;

    std::shared_ptr<const Blueprint> blueprint;
    Ref<Object> original;
};

template <>
struct Codec<Template> {
    static bool Read(const Json& json, Template& value, Reader& reader);
    static void Copy(const Template& from, Template& to, const CopyMap& map);
};

} // namespace dewdrop
