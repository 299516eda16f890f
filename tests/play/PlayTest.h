#pragma once

#include "play/holders/Vessel.h"
#include "play/items/Goods.h"
#include "support/AppTest.h"

namespace dewdrop {

/// An empty room from x = -20 to 20 with its ground line at y = -3, and the camera at the origin.
class PlayTest : public AppTest {
protected:
    PlayTest();

    /// Builds an object in the room and lets it begin. `components` is the inside of that map.
    Ref<Object> Add(Vec2 position, std::string_view components, std::string_view children = "");
    /// A toy of one unit square, with these of its fields set.
    Ref<Goods> AddToy(Vec2 position, std::string_view fields = "");
    /// A holder of two units square whose surface is marked by these points.
    Ref<Vessel> AddHolder(Vec2 position, std::string_view fields,
                          const std::vector<Vec2>& points = {}, std::string_view type = "Vessel");

    /// Carries an item by its origin, and lets go.
    void Carry(Ref<Goods> item, Vec2 to);
    Vec2 At(float x, float y) const { return player->ToScreen({x, y}); }
    static float CameraX();

    Ref<Object> room;
};

MATCHER_P2(StandsAt, x, y, "")
{
    const Vec2 position = ObjectOf(arg)->Position();
    *result_listener << "at " << position.x << ", " << position.y;
    return Distance(position, Vec2(x, y)) < 0.02f;
}

} // namespace dewdrop
