/*
 * Finds the controller of the active room, and turns the corner objects of its play areas into
 * outlines when it begins.
 */
#include "foundation/rooms/ScenePlayItem.h"

#include "platform/scene/Scene.h"

namespace dewdrop {

namespace {

struct CurrentRoom {
    Ref<ScenePlayItem> instance;
};

} // namespace

DEW_REGISTER(ScenePlayItem)

Ref<ScenePlayItem> ScenePlayItem::Instance()
{
    Ref<ScenePlayItem>& instance = Service<CurrentRoom>().instance;
    // A controller that is gone or inactive no longer speaks for the current room, so the scene is
    // searched again.
    if (!instance || !instance->object().ActiveInTree())
        instance = FindInScene<ScenePlayItem>();
    return instance;
}

void ScenePlayItem::Begin()
{
    for (const Ref<Object>& area : miniPlayRangePar) {
        std::vector<Vec2>& outline = miniPlayRange.emplace_back();
        for (const Ref<Object>& corner : area->Children())
            outline.emplace_back(corner->Position());
    }
}

} // namespace dewdrop
