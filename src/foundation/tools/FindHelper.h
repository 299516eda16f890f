#pragma once

#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string_view>

/// Finds a descendant, active or not. At each level the direct children come first, and then each
/// child's whole subtree in turn.
namespace dewdrop::FindHelper {

using Test = std::function<bool(const Object&)>;

/// The name may have several steps, as in "lid/knob".
Ref<Object> FindChild(ObjectOf parent, std::string_view name);
Ref<Object> FindChild(ObjectOf parent, const Test& test);

/// The descendant's `T`. One that it lacks is added, with a complaint.
template <class T>
Ref<T> FindChild(ObjectOf parent, std::string_view name)
{
    const Ref<Object> child = FindChild(parent, name);
    if (!child)
        return {};
    if (const Ref<T> component = child->Get<T>())
        return component;
    // "... has no such component; added one"
    ReportError("{0} 没有 {1} 这个组件，加了个", child->Name(), TypeName(typeid(T)));
    if constexpr (std::is_default_constructible_v<T>)
        return child->Add<T>();
    return {};
}

/// The descendant's `T`. One that it lacks is added.
template <class T>
Ref<T> FindChild(ObjectOf parent, const Test& test)
{
    const Ref<Object> child = FindChild(parent, test);
    const Ref<T> component = child ? child->Get<T>() : nullptr;
    return component || !child ? component : child->Add<T>();
}

} // namespace dewdrop::FindHelper
