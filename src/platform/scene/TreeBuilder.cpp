/*
 * Builds detached object trees from a blueprint or from a living object, in two passes: first all
 * objects and components, then their field values, so that a field can refer to any part of the
 * new tree. For copies, the pairs gathered by CopyObjects lead from an original to its
 * counterpart. Instantiate then puts the tree in place and wakes it through the scene.
 */
#include "platform/scene/TreeBuilder.h"

#include "platform/scene/Blueprint.h"
#include "platform/scene/Scene.h"

namespace dewdrop {

namespace {

Fields FieldsOf(Component& component)
{
    Fields fields;
    component.Describe(fields);
    return fields;
}

} // namespace

std::unique_ptr<Object> TreeBuilder::Build(const Template& source)
{
    if (!source.blueprint) {
        // An empty source would throw here at the Ref; Scene::Load and Instantiate test for that
        // first.
        auto copy = CopyObjects(*source.original);
        for (const auto& [original, component] : copiedComponents)
            FieldsOf(*component).CopyFrom(FieldsOf(*original), copies);
        return copy;
    }
    auto object = MakeObjects(*source.blueprint);
    Reader reader(source.blueprint->file);
    reader.warmUps = warmUps;
    ReadFields(*source.blueprint, *object, reader);
    reader.ReportProblems();
    return object;
}

Ref<Object> TreeBuilder::Instantiate(const Template& source, Ref<Object> parent,
                                     std::optional<Placement> placement)
{
    if (!source)
        return {};
    Scene& scene = Scene::Current();
    // The order matters: into the tree, then Loaded, then placed, and woken last, so that Prepare
    // and Activate already find the final position.
    Object& object = (parent ? *parent : scene.Root()).Adopt(Build(source));
    AnnounceLoaded(object);
    if (placement) {
        object.SetPosition(placement->position);
        object.SetRotation(placement->rotation);
    }
    scene.Refresh(object);
    // If a hook has destroyed the object, Expire has left it slot 0 with generation 0, while the
    // table holds 1 for that slot, so the result reads as empty.
    return &object;
}

void TreeBuilder::AnnounceLoaded(Object& top)
{
    for (const auto& component : top.GetAllInChildren<Component>(Search::All)) {
        if (component)
            Guarded(component.get(), [&] { component->Loaded(); });
    }
}

std::unique_ptr<Object> TreeBuilder::MakeObjects(const Blueprint& blueprint)
{
    auto object = std::make_unique<Object>(blueprint.name);
    object->position = blueprint.position;
    object->rotation = blueprint.rotation;
    object->scale = blueprint.scale;
    // Only the object's own flag; activeInTree is left for Scene::Refresh to settle.
    object->activeSelf = blueprint.active;
    object->layer = blueprint.layer;
    for (const Blueprint::Part& part : blueprint.components)
        object->Attach(part.make());
    for (const Blueprint& child : blueprint.children)
        object->Adopt(MakeObjects(child));
    return object;
}

void TreeBuilder::ReadFields(const Blueprint& blueprint, Object& object, Reader& reader)
{
    reader.self = &object;
    // Matched by index, so MakeObjects must attach components and adopt children in the
    // blueprint's order.
    for (std::size_t i = 0; i < blueprint.components.size(); ++i) {
        const Reader::Step step(reader, blueprint.components[i].key);
        const Fields fields = FieldsOf(*object.components[i]);
        for (const Blueprint::Field& field : blueprint.components[i].fields) {
            // Starts anew for each field: depth 0 keeps this object, depth 2 climbs to its
            // grandparent.
            reader.fileRoot = &object;
            for (int up = 0; up < field.depth; ++up)
                reader.fileRoot = reader.fileRoot->parent;
            fields.ReadOne(field.name, field.value, reader);
        }
    }
    for (std::size_t i = 0; i < blueprint.children.size(); ++i) {
        const Reader::Step step(reader, blueprint.children[i].name);
        ReadFields(blueprint.children[i], *object.children[i], reader);
    }
}

std::unique_ptr<Object> TreeBuilder::CopyObjects(const Object& original)
{
    auto copy = std::make_unique<Object>(original.name);
    copy->position = original.position;
    copy->rotation = original.rotation;
    copy->scale = original.scale;
    copy->activeSelf = original.activeSelf;
    copy->layer = original.layer;
    copies.Pair(&original, copy.get());
    for (const auto& owned : original.components) {
        Component& component = *owned;
        // A class that templates cannot name is private to whoever added it.
        if (const auto make = FindComponentMaker(typeid(component))) {
            copiedComponents.emplace_back(&component, copy->Attach(make()));
            // Paired by address, since components without a maker are left out and indexes need
            // not match.
            copies.Pair(&component, copiedComponents.back().second);
        }
    }
    for (const auto& child : original.children)
        copy->Adopt(CopyObjects(*child));
    return copy;
}

} // namespace dewdrop
