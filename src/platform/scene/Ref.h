#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace dewdrop {

namespace detail {

/// A slot of the handle table, and the generation that its present tenant was given.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// The generation of every slot. Slot 0 never matches, which makes a default handle empty.
extern const std::uint32_t* generations;

[[noreturn]] void ThrowEmptyRef(const char* where);

} // namespace detail

/// What a `Ref` can point to and what can own a callback: objects, components, and any other class
/// that needs to.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    detail::Handle GetHandle() const { return handle; }

protected:
    /// From now on every `Ref` to this reads as empty, though its memory may last a little longer.
    void Expire();

private:
    detail::Handle handle;
};

/// A handle that reads as empty once its target is destroyed. Whatever is stored or captured is one
/// of these. `T` is an `Entity`, or an interface that one implements; it may be incomplete.
///
/// Using an empty one with `->` or `*` abandons the running hook, callback or routine and is
/// reported as an error; the game goes on. That is a safety net: test first.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer)
    {
        if (!pointer)
            return;
        if constexpr (std::is_convertible_v<T*, const Entity*>)
            handle = static_cast<const Entity*>(pointer)->GetHandle();
        else
            handle = dynamic_cast<const Entity&>(*pointer).GetHandle();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(static_cast<T*>(&object))
    {
    }
    template <class U>
        requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : target(other.get()), handle(other.handle)
    {
    }

    /// Null when empty. For use on the spot, never for keeping.
    T* get() const
    {
        return detail::generations[handle.slot] == handle.generation ? target : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const
    {
        T* live = get();
        if (!live)
            detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return live;
    }
    T& operator*() const { return *operator->(); }

    /// The target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(get());
    }

    /// Equal when both have the same living target, or both are empty.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return *this ? other && handle == other.handle : !other;
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    detail::Handle handle;
};

} // namespace dewdrop
