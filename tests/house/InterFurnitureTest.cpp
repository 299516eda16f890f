/*
 * Follows a fairy into a piece of furniture and out again, by release, by deletion and by leaving
 * the room. The seat's overrides and the event handlers of the fixture write to one story, so a
 * single list shows the order of callbacks and events. SetUp has already dropped the fairy on the
 * seat, so each test starts with her on the way in.
 */
#include "house/furniture/InterFurniture.h"

#include "fairies/pet/Fairy.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"
#include "house/rooms/CombinRoomBase.h"
#include "journeys/Journey.h"

namespace dewdrop {

/// Its act never ends by itself.
class EndlessSeat final : public InterFurniture {
public:
    DEW_COMPONENT(InterFurniture)

    std::vector<std::string> story;

private:
    void DoInteraction(Ref<Fairy>) override { story.emplace_back("act"); }
    void OnRemoveFairy(Ref<Goods>) override { story.emplace_back("tidy"); }
};

// The scene text names the component by this word, so it has to be registered before SetUp builds
// the seat.
DEW_REGISTER(EndlessSeat)

namespace {

using testing::ElementsAre;

class InterFurnitureTest : public Journey {
protected:
    void SetUp() override
    {
        Play(Records::TutorialDone({FairyType::a1}));
        seat = Build(R"({
            "position": [13, -2, -2],
            "components": {"EndlessSeat": {}, "BoxCollider": {"size": 6}, "SortingGroup": {}},
            "children": [
                {"name": "actPoint", "position": [0, 1], "scale": 0.83},
                {"name": "enterPoint", "position": [1, -1.5]},
                {"name": "foot", "components": {"BoxCollider": {}}}]})",
                     MyGlobal::Instance().ActiveScene_Tf())
                   ->Get<EndlessSeat>();
        fairy = FindInScene<Fairy>();
        // Subscribed before the fairy is carried over, or the first notice would be missed.
        Note(MyEvent::Instance().onEnterInterFurn, "entering");
        Note(MyEvent::Instance().onRemoveInterFurn, "leaving");
        Note(seat->onChildRemovedFin, "gone");
        // One unit beside the seat's middle and half a unit above it, inside its collider of size
        // 6.
        CarryTo(fairy, {14, -1.5f});
    }

    template <class... Args>
    void Note(Event<Args...>& event, const char* word)
    {
        event.Add(seat, [this, word](Args...) { seat->story.emplace_back(word); });
    }

    Ref<EndlessSeat> seat;
    Ref<Fairy> fairy;
};

TEST_F(InterFurnitureTest, CarriesAFairyInKeepsOthersOutAndHandsHerBack)
{
    Wait(0.7f);
    EXPECT_THAT(seat->story, ElementsAre("entering"));
    Wait(0.2f);
    EXPECT_EQ(fairy->object().Parent(), seat->actPoint);
    EXPECT_FALSE(fairy->CanTouch());
    // While she sits there, a second fairy is refused.
    EXPECT_FALSE(seat->CanInVessel(CombinRoomBase::CreateFairy(FairyType::a2)));

    fairy->OutVessel(true);
    // The place is free as soon as she is let out, although the notices of her leaving are only
    // checked after the wait.
    EXPECT_TRUE(seat->canUseVessel);
    Wait(0.9f);
    EXPECT_THAT(seat->story, ElementsAre("entering", "act", "leaving", "tidy", "gone"));
    EXPECT_TRUE(fairy->CanTouch());
    EXPECT_EQ(fairy->object().Parent(), MyGlobal::Instance().ActiveScene_Tf());
    const Vec3 place = fairy->object().Position();
    EXPECT_LT(Distance(place, seat->enterPoint->Position()), 0.1f);
    // Back in the room her depth equals her height again, whatever it was on the seat.
    EXPECT_FLOAT_EQ(place.z, place.y);
}

TEST_F(InterFurnitureTest, AFairyDeletedOnHerWayInStartsNoActAndFreesThePiece)
{
    // She is still on her way at 0.4 seconds: the story has no act, yet leaving, tidying and the
    // final notice still come, and they free the seat.
    Wait(0.4f);
    CombinRoomBase::DeleFairy(fairy);
    Wait(1);
    EXPECT_THAT(seat->story, ElementsAre("entering", "leaving", "tidy", "gone"));
    EXPECT_TRUE(seat->CanInVessel(CombinRoomBase::CreateFairy(FairyType::a2)));
}

TEST_F(InterFurnitureTest, LeavingTheRoomEndsTheActAndUnlistsThePiece)
{
    Wait(1);
    GoThroughDoor();
    EXPECT_THAT(MyGlobal::Instance().nowActiveFurnitures, testing::Not(testing::Contains(seat)));
    // She must not stay under actPoint when the room is left. She goes back to the seat's own
    // parent and has no purpose set.
    EXPECT_EQ(fairy->object().Parent(), seat->object().Parent());
    EXPECT_EQ(fairy->purposeType, FairyPurposeType::none);
}

} // namespace
} // namespace dewdrop
