#include "foundation/rooms/ScenePlayItem.h"
#include "minigames/miniplay/MiniPiece.h"
#include "play/PlayTest.h"

namespace dewdrop {
namespace {

using MiniPlayTetherTest = PlayTest;

TEST_F(MiniPlayTetherTest, KeepsAPieceInItsAreaAndForgetsTheAreaInARoomWithout)
{
    ScenePlayItem& here = *ScenePlayItem::Instance();
    here.miniPlayRange = {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}};
    here.miniPlayRangePar = {Add({0, 0}, "")};
    const Ref<Goods> piece = AddToy({1, 1});

    MiniPlayTether tether;
    tether.PickUp(*piece);
    EXPECT_NEAR(tether.Confine({6, 0, 0}).x, 2, 0.01f);

    // A character takes its piece along to a room that has no miniature play set.
    here.miniPlayRange.clear();
    here.miniPlayRangePar.clear();
    EXPECT_EQ(tether.Confine({6, 0, 0}), Vec3(6, 0, 0));
    tether.PickUp(*piece);
    EXPECT_EQ(tether.Confine({-7, 1, 0}), Vec3(-7, 1, 0));
}

} // namespace
} // namespace dewdrop
