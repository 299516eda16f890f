/*
 * Turns template files into trees of Blueprint, and keeps the table of component makers that they
 * name. Load looks in the cache, then has Read build the tree: ReadObject copies the included
 * blueprint, and LayOver puts the object's own entries on top, going down into components,
 * overrides and children. Includes go through Load again and so share the cache. A component class
 * must be registered before a file that names it is read.
 */
#include "platform/scene/Blueprint.h"

#include "platform/app/Content.h"
#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace dewdrop {

namespace {

/// Filled before `main` by `DEW_REGISTER`, and constant from then on.
struct Registry {
    std::map<std::string, detail::ComponentMaker, std::less<>> byName;
    std::unordered_map<std::type_index, detail::ComponentMaker> byType;

    // Built on first use, so that registrations made during static initialization find it,
    // whatever order the source files are initialized in.
    static Registry& Get()
    {
        static Registry registry;
        return registry;
    }
};

struct BlueprintCache {
    /// A file that is still being read stands here as null, which ends a circle of includes.
    std::unordered_map<std::string, std::shared_ptr<const Blueprint>> files;
};

/// The item whose `member` equals `key`, or null.
template <class Item>
Item* FindBy(std::vector<Item>& items, std::string Item::* member, std::string_view key)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const Item& item) { return item.*member == key; });
    return found == items.end() ? nullptr : &*found;
}

void LayOver(Blueprint& object, const Json& json, int depth, Reader& reader);

void LayComponentOver(Blueprint& object, const std::string& key, const Json& json, int depth,
                      Reader& reader)
{
    const Reader::Step step(reader, key);
    // The class is the part before '#', but the whole key tells parts apart: Foo and Foo#2 are two
    // parts of one class.
    const auto make = FindComponentMaker(Split(key, '#').front());
    if (!make || !json.IsObject()) {
        reader.Fail(make ? "expected an object of fields" : "unknown component");
        return;
    }
    auto* part = FindBy(object.components, &Blueprint::Part::key, key);
    if (!part)
        part = &object.components.emplace_back(Blueprint::Part{key, make, {}});
    for (const auto& [name, value] : json.Entries()) {
        // A field given again is replaced where it stands, along with its depth, so the depth
        // belongs to the file whose value won.
        auto* field = FindBy(part->fields, &Blueprint::Field::name, name);
        (field ? *field : part->fields.emplace_back()) = {name, value, depth};
    }
}

void LayOverDescendant(Blueprint& object, const std::string& path, const Json& json, int depth,
                       Reader& reader)
{
    const Reader::Step step(reader, path);
    Blueprint* at = &object;
    // Each name goes one level down: Body/Eye on an object at depth 1 gives depth 3. After a miss,
    // at stays null to the end of the path.
    for (const std::string_view name : Split(path, '/')) {
        at = at ? FindBy(at->children, &Blueprint::name, name) : nullptr;
        ++depth;
    }
    if (at)
        LayOver(*at, json, depth, reader);
    else
        reader.Fail("nothing to override at this path");
}

Blueprint ReadObject(const Json& json, int depth, Reader& reader)
{
    Blueprint object;
    if (json.Has("include")) {
        // Copied, since the cached blueprint is shared. Its fields keep depths counted from the
        // included file's own root, as Load starts again at 0.
        if (const auto included = Blueprint::Load(json["include"].AsText()))
            object = *included;
        else
            reader.Fail(fmt::format("cannot include {}", json["include"].Dump()));
    }
    LayOver(object, json, depth, reader);
    return object;
}

void LayOver(Blueprint& object, const Json& json, int depth, Reader& reader)
{
    if (!json.IsObject())
        reader.Fail("expected an object");
    Fields own;
    own.Add("name, position, rotation, scale, active, layer", object.name, object.position,
            object.rotation, object.scale, object.active, object.layer);

    // Overrides reach only the children present by then: those of the include, and those of a
    // children entry handled earlier. A known key whose value has the wrong shape falls through to
    // ReadOne, which has no such field.
    for (const auto& [key, value] : json.Entries()) {
        if (key == "components" && value.IsObject()) {
            for (const auto& component : value.Entries())
                LayComponentOver(object, component.key, component.value, depth, reader);
        } else if (key == "overrides" && value.IsObject()) {
            for (const auto& change : value.Entries())
                LayOverDescendant(object, change.key, change.value, depth, reader);
        } else if (key == "children" && value.IsArray()) {
            for (const Json& child : value.Items()) {
                const Reader::Step step(reader,
                                        child[child.Has("name") ? "name" : "include"].AsText());
                // Added behind the included children and not merged by name; changing an included
                // child takes an override.
                object.children.push_back(ReadObject(child, depth + 1, reader));
            }
        } else if (key != "include") {
            own.ReadOne(key, value, reader);
        }
    }
}

} // namespace

std::shared_ptr<const Blueprint> Blueprint::Load(std::string_view path)
{
    auto& files = Service<BlueprintCache>().files;
    const std::string key = ToLower(path);
    // The null put here stays if the file yields no JSON, so later calls return null without
    // trying again. If A includes B and B includes A, the inner load of A finds that null, and B
    // is built without it.
    if (const auto [cached, isNew] = files.try_emplace(key); !isNew)
        return cached->second;

    const std::string file = fmt::format("templates/{}.json", path);
    const auto json = Content::ReadJson(file);
    if (!json)
        return nullptr;
    const auto blueprint = Read(*json, file);
    // Looks at this file alone, so a name taken over from an include gives way to the file's own.
    if (!json->Has("name"))
        blueprint->name = Content::Locate(file).value().stem();
    // Looked up anew, because nested loads may have added entries, and a rehash invalidates
    // iterators.
    return files[key] = blueprint;
}

std::vector<std::string> Blueprint::IncludesOf(std::string_view path)
{
    // What is missing or broken is left to be reported by the load itself.
    const std::string file = fmt::format("templates/{}.json", path);
    const std::optional<std::string> text =
        Content::Locate(file) ? Content::ReadText(file) : std::nullopt;
    const std::optional<Json> json = text ? Json::Parse(*text) : std::nullopt;
    std::vector<std::string> found;
    // Visits objects anywhere in the JSON, and takes itself as self because a lambda cannot name
    // itself. Includes inside the included files are not followed; Load reads those along with
    // their file.
    const auto collect = [&found](const auto& self, const Json& value) -> void {
        if (value.IsObject()) {
            if (value["include"].IsText() &&
                std::ranges::find(found, value["include"].AsText()) == found.end())
                found.push_back(value["include"].AsText());
            for (const auto& member : value.Entries())
                self(self, member.value);
        } else if (value.IsArray()) {
            for (const Json& item : value.Items())
                self(self, item);
        }
    };
    if (json)
        collect(collect, *json);
    return found;
}

std::shared_ptr<Blueprint> Blueprint::Read(const Json& json, std::string file)
{
    Reader reader(file);
    auto blueprint = std::make_shared<Blueprint>(ReadObject(json, 0, reader));
    reader.ReportProblems();
    blueprint->file = std::move(file);
    return blueprint;
}

void detail::RegisterComponentType(std::string_view name, const std::type_info& type,
                                   ComponentMaker maker)
{
    Registry::Get().byName.emplace(name, maker);
    Registry::Get().byType.emplace(type, maker);
}

detail::ComponentMaker FindComponentMaker(std::string_view className)
{
    const auto found = Registry::Get().byName.find(className);
    return found == Registry::Get().byName.end() ? nullptr : found->second;
}

detail::ComponentMaker FindComponentMaker(const std::type_info& type)
{
    // Matches the exact type, not a base class.
    const auto found = Registry::Get().byType.find(type);
    return found == Registry::Get().byType.end() ? nullptr : found->second;
}

std::vector<std::string> ComponentClassNames()
{
    std::vector<std::string> names;
    // A std::map runs in key order, which makes the list sorted.
    for (const auto& entry : Registry::Get().byName)
        names.push_back(entry.first);
    return names;
}

} // namespace dewdrop
