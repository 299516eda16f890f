/*
 * Builds the small room that the play tests share and supplies the helpers that fill it. Objects
 * are described as pieces of JSON: AddToy and AddHolder put together the components and hand them
 * to Add, which places the object in the room. Carry then moves items as a finger would, so the
 * constructor must have set up the camera and touch handling first.
 */
#include "play/PlayTest.h"

#include "platform/render/Camera.h"

namespace dewdrop {

PlayTest::PlayTest()
{
    // The room runs from x -20 to 20. The ground's box is 2 high around y -4, so its top, where
    // items stand, is at -3.
    Build(R"({"children": [
      {"name": "camera", "components": {"Camera": {}}},
      {"components": {"MyGlobal": {"sceneObj": ["backyard"]}, "TouchFrame": {}, "MoveCam": {}},
       "children": [{"name": "backyard", "components": {"ScenePlayItem": {}}, "children": [
         {"name": "Left", "position": [-20, -5]},
         {"name": "Right", "position": [20, -5]},
         {"name": "GroundLine", "position": [0, -4], "components": {"BoxCollider": {"size": [40, 2]}}}
       ]}]}]})");
    room = FindObject("backyard");
    // Lets the scene start up and settle before a test adds to it.
    Wait(1);
}

Ref<Object> PlayTest::Add(Vec2 position, std::string_view components, std::string_view children)
{
    // Doubled braces come out as single ones. The components arrive without their outer braces and
    // the children without their brackets, so empty strings still give valid JSON.
    const Ref<Object> made =
        Build(fmt::format(R"({{"position": [{}, {}], "components": {{{}}}, "children": [{}]}})",
                          position.x, position.y, components, children),
              room);
    // Gives the new object a frame to start in before the test uses it.
    Step();
    return made;
}

Ref<Goods> PlayTest::AddToy(Vec2 position, std::string_view fields)
{
    const std::string components =
        fmt::format(R"("Toys": {{{}}}, "BoxCollider": {{"size": 1}}, "SortingGroup": {{}},
                       "DragMoveCam": {{}})",
                    fields);
    return Add(position, components)->Get<Goods>();
}

Ref<Vessel> PlayTest::AddHolder(Vec2 position, std::string_view fields,
                                const std::vector<Vec2>& points, std::string_view type)
{
    std::string children;
    // The points become child objects in the given order, relative to the holder. The comma goes
    // in front of every point but the first.
    for (const Vec2 point : points)
        children += fmt::format(R"({}{{"position": [{}, {}]}})", children.empty() ? "" : ",",
                                point.x, point.y);
    const std::string components = fmt::format(
        R"("{}": {{{}}}, "BoxCollider": {{"size": 2}}, "SortingGroup": {{}})", type, fields);
    const Ref<Vessel> holder = Add(position, components, children)->Get<Vessel>();
    // Tells the holder how many of its children are surface points; with no points it is 0.
    holder->pointCount = static_cast<int>(points.size());
    return holder;
}

void PlayTest::Carry(Ref<Goods> item, Vec2 to)
{
    // Both ends are world positions turned into screen positions, since the finger works on the
    // screen. The item is picked up by its origin, wherever it stands now.
    player->Drag(player->ToScreen(item->object().Position()), player->ToScreen(to));
}

float PlayTest::CameraX()
{
    return Camera::Main()->object().Position().x;
}

} // namespace dewdrop
