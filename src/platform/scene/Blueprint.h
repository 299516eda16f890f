#pragma once

#include "platform/core/Json.h"
#include "platform/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace dewdrop {

/// One object of a template file, with every include and override worked in.
struct Blueprint {
    struct Field {
        std::string name;
        Json value;
        int depth; ///< How far the object lies below the root of the file that gave this value.
    };
    struct Part {
        std::string key; ///< The class name, with "#2" for a second one.
        detail::ComponentMaker make;
        std::vector<Field> fields;
    };

    /// Null when the file is missing or no JSON. Every fault is reported, once.
    static std::shared_ptr<const Blueprint> Load(std::string_view path);
    static std::shared_ptr<Blueprint> Read(const Json& json, std::string file);
    /// The templates that the file includes, at any depth of its own, without reading them and
    /// without complaint: its faults are reported when it is loaded.
    static std::vector<std::string> IncludesOf(std::string_view path);

    std::string file; ///< Only at the root.
    std::string name;
    Vec3 position{0};
    float rotation = 0;
    Vec2 scale{1};
    bool active = true;
    int layer = 0;
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

/// Null for a class that is not registered.
detail::ComponentMaker FindComponentMaker(std::string_view className);
detail::ComponentMaker FindComponentMaker(const std::type_info& type);
/// The name of every class that a template can use, sorted.
std::vector<std::string> ComponentClassNames();

} // namespace dewdrop
