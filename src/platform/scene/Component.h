#pragma once

#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/app/Service.h"
#include "platform/app/Time.h"
#include "platform/core/Enum.h"
#include "platform/scene/Event.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

/// Stands in the public part of a component, and lists the fields that templates set and that a
/// copy takes over: `DEW_COMPONENT(MyCollButton, fieldId, seedBag)`. The first argument is the base
/// class, which is `Base` from then on.
#define DEW_COMPONENT(BaseClass, ...)                                                              \
    using Base = BaseClass;                                                                        \
    void Describe(::dewdrop::Fields& fields) override;                                             \
    template <class List>                                                                          \
    void ListFields(List& list)                                                                    \
    {                                                                                              \
        list.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                         \
    }

/// Stands in the `.cpp` of every class that has a `DEW_COMPONENT`, and lets templates name it.
#define DEW_REGISTER(Class)                                                                        \
    void Class::Describe(::dewdrop::Fields& fields)                                                \
    {                                                                                              \
        Base::Describe(fields);                                                                    \
        ListFields(fields);                                                                        \
    }                                                                                              \
    [[maybe_unused]] static const bool kRegistered##Class =                                        \
        ::dewdrop::detail::RegisterComponent<Class>(#Class);

namespace dewdrop {

/// A piece of an object's behaviour. docs/architecture.md says when each hook is called.
class Component : public Entity {
public:
    /// Valid for as long as `this` is; not yet in the constructor.
    Object& object() const { return *holder; }
    const std::string& Name() const { return holder->Name(); }
    void SetActive(bool active) { holder->SetActive(active); }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled on an object that is active in the tree: between `Activate` and `Deactivate`.
    bool IsLive() const { return live; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    Ref<Object> Find(std::string_view path) const { return holder->Find(path); }
    template <class T>
    Ref<T> Get() const
    {
        return holder->Get<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const
    {
        return holder->GetInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetInParent() const
    {
        return holder->GetInParent<T>();
    }

    /// Runs the routine up to its first wait, at once. It stops for good when this object is
    /// deactivated, and does not start on one that is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The hooks, called by the engine and by overriders only.

    /// Once, when the object first becomes active in the tree, even if the component is disabled.
    virtual void Prepare() {}
    virtual void Activate() {}
    /// Once, before the first `Tick`.
    virtual void Begin() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void Deactivate() {}
    /// At destruction, if `Prepare` was called.
    virtual void Teardown() {}
    virtual void AppPause(bool /*paused*/) {}
    virtual void AppQuit() {}

    // Further hooks for the engine's own components.

    /// When the tree has been built and hung in place, before any `Prepare`, active or not.
    virtual void Loaded() {}
    /// When this very object has been given another parent.
    virtual void Reparented() {}
    /// Each frame between the routines and `LateTick`: agents, skeletons, particles.
    virtual void Simulate() {}

    virtual void Describe(Fields& fields);

private:
    friend class Object;
    friend class Scene;
    friend class TreeBuilder;

    Object* holder = nullptr;
    detail::FrameHooks frameHooks;
    bool enabled = true;
    bool prepared = false;
    bool live = false;
    bool begun = false;
    bool scheduled = false; ///< Stands in the scene's lists of things to call.
    bool dying = false;
};

/// A parameter that takes an object or any of its components, however it is held.
class ObjectOf : public Ref<Object> {
public:
    ObjectOf(std::nullptr_t = nullptr) {}
    ObjectOf(Object& object) : Ref(&object) {}
    ObjectOf(Object* object) : Ref(object) {}
    ObjectOf(const Component& component) : Ref(&component.object()) {}
    ObjectOf(const Component* component) : Ref(component ? &component->object() : nullptr) {}
    template <class T>
    ObjectOf(const Ref<T>& ref) : ObjectOf(ref.get())
    {
    }
};

namespace detail {

void RegisterComponentType(std::string_view name, const std::type_info& type, ComponentMaker maker);

template <class T>
NewComponent MakeComponent()
{
    // A class that does not override a per-frame hook is never visited for it.
    using Inherited = void (Component::*)();
    constexpr bool tick = !std::is_same_v<decltype(&T::Tick), Inherited>;
    constexpr bool simulate = !std::is_same_v<decltype(&T::Simulate), Inherited>;
    constexpr bool lateTick = !std::is_same_v<decltype(&T::LateTick), Inherited>;
    return {std::make_unique<T>(), {.tick = tick, .simulate = simulate, .lateTick = lateTick}};
}

template <class T>
bool RegisterComponent(std::string_view name)
{
    if constexpr (std::is_default_constructible_v<T>)
        RegisterComponentType(name, typeid(T), &MakeComponent<T>);
    return true;
}

} // namespace detail

template <class T>
Ref<T> Object::Add()
{
    return static_cast<T*>(AddAndWake(detail::MakeComponent<T>()));
}

} // namespace dewdrop
