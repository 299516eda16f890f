/*
 * Keeps the tree of living objects and calls the hooks of their components. A change of the active
 * state takes two steps: UpdateActiveFlags settles the flags of a subtree and collects the
 * components it touches, then Refresh prepares them and activates or deactivates them. RunBegins
 * lets new ones begin and puts them on the lists that Run goes through. Destroying is split as
 * well: DestroyNow calls the last hooks, empties the Refs and parks the object, and FreeDestroyed
 * gives its memory back.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Routines.h"
#include "platform/scene/TreeBuilder.h"

namespace dewdrop {

namespace {

void Call(Component& component, void (Component::*hook)())
{
    Guarded(&component, [&] { (component.*hook)(); });
}

} // namespace

Scene::Scene() : root(std::make_unique<Object>(""))
{
    // The root has no parent to take the flag from, and UpdateActiveFlags would make it inactive,
    // so it is set by hand.
    root->activeInTree = true;
}

Scene::~Scene() = default;

void Scene::Load(const Template& scene)
{
    if (!scene)
        return;
    for (const auto& top : root->Children()) {
        if (top && !top->persistent)
            DestroyNow(*top);
    }
    const std::unique_ptr<Object> built = TreeBuilder().Build(scene);
    const auto tops = built->Children();
    for (const auto& top : tops)
        root->Adopt(top->Detach());
    for (const auto& top : tops)
        TreeBuilder::AnnounceLoaded(*top);

    // All are marked active before any hook runs, so that each can find the others.
    Components affected;
    for (const auto& top : tops)
        UpdateActiveFlags(*top, affected);
    Refresh(affected);
}

void Scene::Refresh(Object& object)
{
    Components affected;
    UpdateActiveFlags(object, affected);
    Refresh(affected);
}

void Scene::UpdateActiveFlags(Object& object, Components& affected)
{
    const bool active =
        object.activeSelf && !object.dying && object.parent && object.parent->activeInTree;
    // Below an unchanged flag nothing can change either: a child switched off by itself stays
    // inactive when its parent wakes, and its subtree is not visited.
    if (std::exchange(object.activeInTree, active) == active)
        return;
    if (!active)
        ++object.deactivations;
    for (const auto& component : object.components)
        affected.emplace_back(component.get());
    for (const auto& child : object.children)
        UpdateActiveFlags(*child, affected);
}

void Scene::Refresh(const Components& affected)
{
    // Any hook may switch or destroy any object, so each step goes by how things stand by then.
    const auto prepareIfDue = [](const Ref<Component>& component) {
        if (component && component->holder->activeInTree &&
            !std::exchange(component->prepared, true))
            Call(*component, &Component::Prepare);
    };
    std::for_each(affected.begin(), affected.end(), prepareIfDue);

    for (const auto& component : affected) {
        if (!component)
            continue;
        const bool live = component->holder->activeInTree && component->enabled &&
                          component->prepared && !component->dying;
        // Stored before the hook runs, so that a nested Refresh from within it does not call the
        // hook again.
        if (std::exchange(component->live, live) == live)
            continue;
        if (live && !component->begun)
            awaitingBegin.push_back(component);
        else if (live)
            Schedule(*component);
        Call(*component, live ? &Component::Activate : &Component::Deactivate);
    }
}

void Scene::Schedule(Component& component)
{
    // One switched off and on again before FreeDestroyed is still on its lists and must not be
    // added twice.
    if (std::exchange(component.scheduled, true))
        return;
    if (component.frameHooks.tick)
        ticking.emplace_back(&component);
    if (component.frameHooks.simulate)
        simulating.emplace_back(&component);
    if (component.frameHooks.lateTick)
        lateTicking.emplace_back(&component);
}

void Scene::RunBegins()
{
    // A Begin may bring in more components; they land in the emptied list and begin within the
    // same call.
    while (!awaitingBegin.empty()) {
        for (const auto& component : std::exchange(awaitingBegin, {})) {
            // A component switched off and on before its Begin stands here twice; `begun` lets it
            // through once.
            if (!component || !component->live || std::exchange(component->begun, true))
                continue;
            Schedule(*component);
            Call(*component, &Component::Begin);
        }
    }
}

void Scene::Run(Components& list, void (Component::*hook)())
{
    // The count is fixed first, so a component added by a hook gets its first call the next time
    // round.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i].get(); component && component->live)
            Call(*component, hook);
    }
}

void Scene::DestroyDoomed()
{
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component)
                DestroyNow(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object)
                DestroyNow(*object);
        }
    }
}

void Scene::FreeDestroyed()
{
    destroyed.clear();
    for (Components* list : {&ticking, &simulating, &lateTicking}) {
        std::erase_if(*list, [](const Ref<Component>& component) {
            // Clearing `scheduled` lets a later activation put the component back on its lists.
            if (component && !component->live)
                component->scheduled = false;
            return !component || !component->live;
        });
    }
}

void Scene::DestroyNow(Object& object)
{
    // Stops a hook called below from destroying the same object a second time.
    if (std::exchange(object.dying, true) || !object.parent)
        return;
    // With `dying` set, this turns the whole subtree inactive and calls Deactivate throughout
    // before the first Teardown.
    Refresh(object);
    for (const auto& component : object.GetAllInChildren<Component>(Search::All)) {
        // A hook may have carried a descendant to safety.
        if (component && component->holder->IsWithin(&object))
            TearDown(*component);
    }
    object.Walk(Search::All, [](Object& part) {
        part.dying = true;
        part.Expire();
        for (const auto& component : part.components)
            component->Expire();
    });
    // Only parked, because a hook of this very object may still be running.
    destroyed.push_back(object.Detach());
}

void Scene::DestroyNow(Component& component)
{
    TearDown(component);
    component.Expire();
    auto& siblings = component.holder->components;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& other) { return other.get() == &component; });
    destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void Scene::TearDown(Component& component)
{
    if (std::exchange(component.dying, true))
        return;
    if (std::exchange(component.live, false))
        Call(component, &Component::Deactivate);
    // A component whose object was never active has not been prepared and gets no Teardown.
    if (component.prepared)
        Call(component, &Component::Teardown);
}

void Scene::AnnouncePause(bool paused)
{
    for (const auto& component : FindAllInScene<Component>()) {
        if (component && component->live)
            Guarded(component.get(), [&] { component->AppPause(paused); });
    }
}

void Scene::Shutdown()
{
    for (const auto& component : FindAllInScene<Component>()) {
        if (component && component->live)
            Call(*component, &Component::AppQuit);
    }
    // What outlives scenes goes last, since the others lean on it to the end. Whatever a dying
    // object makes is never woken.
    root->activeInTree = false;
    for (const bool persistent : {false, true}) {
        for (const auto& top : root->Children()) {
            if (top && top->persistent == persistent)
                DestroyNow(*top);
        }
    }
    // Takes what hooks left under the root during both passes, such as a child moved there.
    while (root->ChildCount() > 0)
        DestroyNow(*root->Child(0));
    // Routines go first, so that the destructors of their locals run while destroyed objects still
    // have their memory.
    Service<Routines>().Clear();
    FreeDestroyed();
}

Ref<Object> FindObject(std::string_view name)
{
    Ref<Object> found;
    Scene::Current().Root().Walk(Search::Active, [&](Object& object) {
        if (!found && object.Name() == name)
            found = &object;
    });
    return found;
}

} // namespace dewdrop
