#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <memory>
#include <vector>

namespace dewdrop {

/// All living objects, and the calling of their components' hooks.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current() { return Service<Scene>(); }

    /// The nameless object whose children are the top objects.
    Object& Root() { return *root; }

    /// Destroys every top object that is not kept across scenes. The children of the template's
    /// root become the new top objects. An empty template changes nothing.
    void Load(const Template& scene);

    // The parts of a frame, called by the app.
    void RunBegins();
    void RunTicks() { Run(ticking, &Component::Tick); }
    void RunSimulation() { Run(simulating, &Component::Simulate); }
    void RunLateTicks() { Run(lateTicking, &Component::LateTick); }
    void DestroyDoomed();
    void FreeDestroyed();
    void AnnouncePause(bool paused);
    /// Announces the end of the app and destroys everything.
    void Shutdown();

private:
    friend class Object;
    friend class Component;
    friend class TreeBuilder;

    using Components = std::vector<Ref<Component>>;

    /// Brings `object` and what is below it in line with their active flags, calling the hooks.
    void Refresh(Object& object);
    static void UpdateActiveFlags(Object& object, Components& affected);
    void Refresh(const Components& affected);
    void Schedule(Component& component);
    void Run(Components& list, void (Component::*hook)());
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    static void TearDown(Component& component);

    std::unique_ptr<Object> root;
    Components awaitingBegin, ticking, simulating, lateTicking;
    std::vector<Ref<Object>> doomedObjects;
    Components doomedComponents;
    std::vector<std::unique_ptr<Entity>> destroyed;
};

/// Replaces the engine scene at once; `SceneLoad` does it without a stall.
inline void LoadScene(std::string_view path)
{
    Scene::Current().Load(Template::Load(path));
}

/// The first `T` in the whole scene, in tree order.
template <class T>
Ref<T> FindInScene(Search search = Search::Active)
{
    return Scene::Current().Root().GetInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Search search = Search::Active)
{
    return Scene::Current().Root().GetAllInChildren<T>(search);
}

/// The first active object of that name, in tree order.
Ref<Object> FindObject(std::string_view name);

} // namespace dewdrop
