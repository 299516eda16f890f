#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dewdrop {

class Component;

namespace detail {
struct FrameHooks {
    bool tick = false, simulate = false, lateTick = false;
};
struct NewComponent {
    std::unique_ptr<Component> component;
    FrameHooks hooks;
};
using ComponentMaker = NewComponent (*)();
} // namespace detail

/// Whether a search passes over objects that are switched off. Its start always counts.
enum class Search { Active, All };
/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// A named place in the tree, which owns its components and its children.
/// It turns and scales in the plane; z only adds up, and a smaller z is nearer.
class Object final : public Entity {
public:
    /// An empty active object, at the top of the scene when there is no parent.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top down, joined with "/".
    std::string Path() const;
    /// The render layer, 0 to 31. Children do not inherit it.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInTree() const { return activeInTree; }
    void SetActive(bool active);
    /// Grows each time the object stops being active in the tree.
    std::uint32_t DeactivationCount() const { return deactivations; }

    /// Takes effect at the end of the frame.
    void Destroy();
    /// Every `Ref` is empty on return; the memory still lasts until the end of the frame.
    void DestroyNow();
    /// Moves the object to the top of the scene, where loading another scene spares it.
    void KeepAcrossScenes();

    // The tree.

    /// Empty at the top of the scene.
    Ref<Object> Parent() const;
    /// Becomes the last child; with an empty parent, a top object. Its own parent changes nothing.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    /// True for `ancestor` itself too.
    bool IsWithin(Ref<const Object> ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Follows a path such as "lid/knob" or "../shadow", through inactive objects too.
    Ref<Object> Find(std::string_view path) const;
    /// The first descendant of that name, depth first, active or not.
    Ref<Object> FindDeep(std::string_view wanted) const;
    /// Visits this object and its descendants, depth first. `visit` must not change the tree.
    void Walk(Search search, const std::function<void(Object&)>& visit);

    // Placement. A setter that takes a `Vec2` leaves z as it is.

    Vec3 LocalPosition() const { return position; }
    void SetLocalPosition(Vec3 local);
    void SetLocalPosition(Vec2 local) { SetLocalPosition(Vec3(local, position.z)); }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world);
    /// Degrees anticlockwise, as last set: not brought into any range.
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 local);
    void SetLocalScale(float both) { SetLocalScale(Vec2(both)); }
    /// The product of the scales from the top down.
    Vec2 WorldScale() const;

    const Affine& ToWorld() const
    {
        if (placementStale)
            UpdatePlacement();
        return toWorld;
    }
    Vec2 LocalToWorld(Vec2 local) const { return ToWorld().Apply(local); }
    Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse().Apply(world); }

    // Components. `T` may be a base class or an interface.

    /// On an active object the new component has been prepared and activated on return.
    template <class T>
    Ref<T> Add();

    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const
    {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if (search == Search::All || (*child)->activeSelf)
                found = (*child)->GetInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active)
    {
        std::vector<Ref<T>> found;
        Walk(search, [&](Object& object) { object.Collect(found); });
        return found;
    }
    /// On this object or above it, nearest first.
    template <class T>
    Ref<T> GetInParent() const
    {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParent<T>();
    }

    // For the engine's own walks, which run no game code on the way.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

private:
    friend class Scene;
    friend class TreeBuilder;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        }
    }

    Component* Attach(detail::NewComponent made);
    Component* AddAndWake(detail::NewComponent made);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void MarkPlacementStale();
    void UpdatePlacement() const;

    Object* parent = nullptr; ///< The scene's nameless root for a top object.
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInTree = false;
    bool persistent = false;
    bool dying = false;
    mutable bool placementStale = true;
    int layer = 0;
    std::uint32_t deactivations = 0;

    mutable Affine toWorld;
    mutable float worldZ = 0;
    Vec3 position{0};
    float rotation = 0;
    Vec2 scale{1};
    std::string name;
};

} // namespace dewdrop
