/*
 * Fills templates from a file, from given JSON or from a field's text, and hands them to a
 * TreeBuilder to make objects. A template holds a shared blueprint or a Ref to a living object,
 * and the blueprint is asked first for the name.
 */
#include "platform/scene/Template.h"

#include "platform/app/Content.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/Component.h"
#include "platform/scene/TreeBuilder.h"

namespace dewdrop {

Template Template::Load(std::string_view path)
{
    Template loaded;
    if (Exists(path))
        loaded.blueprint = Blueprint::Load(path);
    else
        ReportError("missing template \"{}\"", path);
    return loaded;
}

Template Template::FromJson(const Json& json, std::string source)
{
    Template made;
    made.blueprint = Blueprint::Read(json, std::move(source));
    return made;
}

bool Template::Exists(std::string_view path)
{
    return Content::Locate(fmt::format("templates/{}.json", path)).has_value();
}

std::string Template::Name() const
{
    if (blueprint)
        return blueprint->name;
    return original ? original->Name() : "";
}

Ref<Object> Template::Instantiate(Ref<Object> parent) const
{
    // Each call gets its own builder, whose record of copies belongs to one instance.
    return TreeBuilder().Instantiate(*this, parent, std::nullopt);
}

Ref<Object> Template::Instantiate(Vec3 position, float rotation, Ref<Object> parent) const
{
    return TreeBuilder().Instantiate(*this, parent, TreeBuilder::Placement{position, rotation});
}

bool Codec<Template>::Read(const Json& json, Template& value, Reader& reader)
{
    const std::string& path = json.AsText();
    if (json.IsNull()) {
        value = {};
    } else if (path.starts_with('.') || path.starts_with('/')) {
        // "../Nest" is looked up in the tree, while "birds/egg" stands for
        // templates/birds/egg.json.
        value = Template(reader.FindObject(json));
    } else if (Template::Exists(path)) {
        value = Template::Load(path);
    } else {
        return reader.Fail(fmt::format("no template {}", json.Dump()));
    }
    return true;
}

void Codec<Template>::Copy(const Template& from, Template& to, const CopyMap& map)
{
    to.blueprint = from.blueprint;
    // The original may itself be part of what is being copied; the map then pairs it with its
    // copy.
    CopyValue(from.original, to.original, map);
}

} // namespace dewdrop
