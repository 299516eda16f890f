/*
 * Converts an item's distance from the viewport's centre into a change of normalized scroll
 * position.
 */
#include "foundation/panels/UIScrollUtil.h"

#include "platform/ui/ScrollView.h"

namespace dewdrop::UIScrollUtil {

void Nevigate(Ref<ScrollView> list, ObjectOf item)
{
    const Object& space = list->object();
    const Rect viewport = list->Viewport()->RectIn(space);
    const Vec2 offCentre = RectTransform::Of(item)->RectIn(space).Center() - viewport.Center();
    const Vec2 travel = list->content->RectIn(space).Size() - viewport.Size();

    Vec2 position = list->NormalizedPosition();
    for (const int axis : {0, 1}) {
        // Content of 1000 in a viewport of 400 can travel 600, so an item 150 off centre adds
        // 0.25. Content that fits is skipped, which also avoids dividing by zero.
        if (travel[axis] > 0)
            position[axis] = Clamp01(position[axis] + offCentre[axis] / travel[axis]);
    }
    list->SetNormalizedPosition(position);
}

} // namespace dewdrop::UIScrollUtil
