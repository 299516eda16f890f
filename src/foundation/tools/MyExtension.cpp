/*
 * Changes one component of an object's transform by reading the whole value, replacing one part
 * and writing it back. It also recognises text that stands for nothing. The setters do not test
 * `target`, so callers must pass an object that exists.
 */
#include "foundation/tools/MyExtension.h"

namespace dewdrop::MyExtension {
namespace {

// The values serve as indices into a Vec3, so their order matters.
enum Axis { kX, kY, kZ };

Vec3 With(Vec3 point, Axis axis, float value)
{
    // `point` is a copy, so the caller's vector stays as it was.
    point[axis] = value;
    return point;
}

} // namespace

void SetPosX(ObjectOf target, float x)
{
    target->SetPosition(With(target->Position(), kX, x));
}

void SetPosY(ObjectOf target, float y)
{
    target->SetPosition(With(target->Position(), kY, y));
}

void SetPosZ(ObjectOf target, float z)
{
    target->SetPosition(With(target->Position(), kZ, z));
}

void SetLocalPosX(ObjectOf target, float x)
{
    target->SetLocalPosition(With(target->LocalPosition(), kX, x));
}

void SetLocalPosY(ObjectOf target, float y)
{
    target->SetLocalPosition(With(target->LocalPosition(), kY, y));
}

void SetLocalPosZ(ObjectOf target, float z)
{
    target->SetLocalPosition(With(target->LocalPosition(), kZ, z));
}

void SetLocalEulerAngleZ(ObjectOf target, float degrees)
{
    target->SetLocalRotation(degrees);
}

void SetLocalScaleX(ObjectOf target, float x)
{
    target->SetLocalScale(Vec2(x, target->LocalScale().y));
}

bool IsNull(std::string_view text)
{
    // Trimming applies to the blank test alone. The words must match exactly, so " null" and
    // "NULL" count as real text.
    return Trim(text).empty() || text == "None" || text == "none" || text == "null" ||
           text == "Null";
}

} // namespace dewdrop::MyExtension
