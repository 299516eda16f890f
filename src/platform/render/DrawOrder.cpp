/*
 * Builds the key by which objects are sorted for drawing: one walk from the root down adds a rank
 * per enabled group, then one for the object itself. Ranks compare from the outermost in, so two
 * groups' order settles that of all their members.
 */
#include "platform/render/DrawOrder.h"

#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"

namespace dewdrop {

DrawOrder DrawOrder::Of(const Object& object)
{
    std::vector<const Object*> line;
    for (const Object* member = &object; member; member = member->Parent().get())
        line.insert(line.begin(), member);

    DrawOrder order;
    std::vector<int> treePath;
    bool byDepth = true;
    const auto add = [&](const Object& ranked, int sortingOrder) {
        // Nearness is negated z: z 5 gives -5, less than -1 for z 1, so the farther is drawn
        // first.
        order.ranks.push_back({sortingOrder, byDepth ? -ranked.Position().z : 0, treePath});
    };
    for (const Object* member : line) {
        treePath.push_back(member->SiblingIndex());
        const Ref<SortingGroup> group = member->Get<SortingGroup>();
        if (!group || !group->Enabled())
            continue;
        // Dropping the outer ranks lifts the group out of its enclosing groups; `treePath` still
        // runs from the root.
        if (group->sortAtRoot) {
            order.ranks.clear();
            byDepth = true;
        }
        add(*member, group->sortingOrder);
        // Set after the group's own rank, so it governs only what lies inside.
        byDepth = group->SortsByDepth();
    }
    const Ref<Renderer> renderer = object.Get<Renderer>();
    add(object, renderer ? renderer->sortingOrder : 0);
    return order;
}

} // namespace dewdrop
