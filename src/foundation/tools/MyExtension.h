#pragma once

#include "foundation/tools/FindHelper.h"

#include <string_view>

/// Small operations that change one thing and leave the rest as it is.
namespace dewdrop::MyExtension {

void SetPosX(ObjectOf target, float x);
void SetPosY(ObjectOf target, float y);
void SetPosZ(ObjectOf target, float z);
void SetLocalPosX(ObjectOf target, float x);
void SetLocalPosY(ObjectOf target, float y);
void SetLocalPosZ(ObjectOf target, float z);
void SetLocalEulerAngleZ(ObjectOf target, float degrees);
void SetLocalScaleX(ObjectOf target, float x);

/// For a sprite renderer, an image or a text.
template <class Tinted>
void SetColorA(const Ref<Tinted>& tinted, float alpha)
{
    tinted->color.a = alpha;
}

inline bool Contains_IgnoreZ(const Rect& bounds, Vec2 point)
{
    return bounds.Contains(point);
}

inline bool Intersects_IgnoreZ(const Rect& bounds, const Rect& other)
{
    return bounds.Overlaps(other);
}

/// Whether the text is blank, or one of the usual spellings of "none" and "null".
bool IsNull(std::string_view text);

/// `FindHelper::FindChild`, by a name or by a test.
template <class NameOrTest>
Ref<Object> FindInChild(ObjectOf parent, const NameOrTest& wanted)
{
    return FindHelper::FindChild(parent, wanted);
}

template <std::derived_from<Component> T, class NameOrTest>
Ref<T> FindInChild(ObjectOf parent, const NameOrTest& wanted)
{
    return FindHelper::FindChild<T>(parent, wanted);
}

template <class T>
Ref<T> AddOrGetComponent(ObjectOf target)
{
    const Ref<T> component = target->Get<T>();
    return component ? component : target->Add<T>();
}

} // namespace dewdrop::MyExtension

/// Tests of a sequence that may be absent, as one looked up in a map is.
namespace dewdrop::Extensions {

template <class Sequence>
bool isNullOrDefault(const Sequence* sequence)
{
    return sequence == nullptr;
}

template <class Sequence>
bool isNullOrEmpty(const Sequence* sequence)
{
    return !sequence || sequence->empty();
}

} // namespace dewdrop::Extensions
