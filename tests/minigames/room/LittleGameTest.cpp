/*
 * Announces a series of room changes to a LittleGame set to the backyard and counts the children
 * of its object after each.
 */
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "support/AppTest.h"

namespace dewdrop {
namespace {

using LittleGameTest = AppTest;

TEST_F(LittleGameTest, CopyLastsFromArrivalInItsRoomUntilArrivalInTheNext)
{
    using enum SceneNameType;
    const Ref<Object> holder = Build(R"({"components": {
        "LittleGame": {"game_Obj": "miniGame/parts/searchStuff", "thisSceneType": "backyard"}}})");
    // Each entry holds the room left, the room reached and the copies expected there. The second
    // visit to the backyard shows that a removed copy is made anew, and that there is still just
    // one.
    const std::tuple<SceneNameType, SceneNameType, int> switches[] = {{startGame, fairyRoom, 0},
                                                                      {fairyRoom, backyard, 1},
                                                                      {backyard, fairyRoom, 0},
                                                                      {fairyRoom, backyard, 1}};
    for (const auto& [from, to, copies] : switches) {
        // The room left is set before the arrival is announced, so that listeners find both ends
        // of the switch.
        DontDestory::Instance().lastSceneName = from;
        MyEvent::Instance().LoadSceneDone(to);
        Step();
        EXPECT_EQ(holder->ChildCount(), copies) << EnumName(to);
    }
}

} // namespace
} // namespace dewdrop
