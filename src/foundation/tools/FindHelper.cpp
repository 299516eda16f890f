/*
 * Searches an object's descendants by name or by test. Both searches share one recursive walk and
 * differ only in how they look through a single level. The starting object itself is not tested,
 * and a missing parent gives an empty result.
 */
#include "foundation/tools/FindHelper.h"

namespace dewdrop::FindHelper {
namespace {

/// `lookUnder` searches the level just below one object.
template <class Look>
Ref<Object> Descend(const Object& parent, const Look& lookUnder)
{
    Ref<Object> found = lookUnder(parent);
    // The first hit ends the walk, so a match deep below the first child wins over a shallower one
    // below the second.
    for (int i = 0; !found && i < parent.ChildCount(); ++i)
        found = Descend(*parent.Child(i), lookUnder);
    return found;
}

} // namespace

Ref<Object> FindChild(ObjectOf parent, std::string_view name)
{
    if (!parent)
        return {};
    return Descend(*parent, [name](const Object& object) { return object.Find(name); });
}

Ref<Object> FindChild(ObjectOf parent, const Test& test)
{
    if (!parent)
        return {};
    return Descend(*parent, [&test](const Object& object) {
        // The list needs a name of its own, because `match` points into it until the return.
        const auto children = object.Children();
        const auto match = std::ranges::find_if(children, [&](auto child) { return test(*child); });
        return match == children.end() ? nullptr : *match;
    });
}

} // namespace dewdrop::FindHelper
