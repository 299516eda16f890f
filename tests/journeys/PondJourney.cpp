/*
 * Moves toys and a character between the lawn, the pond, the boat and a rope, and checks which
 * vessel holds them and whether their sprites carry a water look. SetUp finds the pond and the
 * boat once, and the tests go on using those references after leaving the room and coming back.
 * Positions are mostly given in the pond's own coordinates, so they hold wherever the pond stands
 * in the scene.
 */
#include "journeys/Journey.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "play/bodyparts/CharaHandVessel.h"
#include "play/characters/Character.h"
#include "play/holders/CanInWater_Vessel.h"
#include "play/holders/Vessel_Rope.h"
#include "play/holders/WaterVessel.h"

namespace dewdrop {
namespace {

using testing::Contains;
using testing::Not;

class PondJourney : public Journey {
protected:
    void SetUp() override
    {
        Play(Records::TutorialDone({}));
        Enter(SceneNameType::backyard);
        pond = Await("pond")->GetInChildren<WaterVessel>();
        boat = Await("sailingBoat")->Get<Goods>();
        Player::PutCamera(pond->object().Position().x);
        Wait(1);
    }

    // Judges by the single renderer that GetInChildren returns, so the item needs a SpriteRenderer
    // for this to be called at all.
    static bool LooksWet(Ref<Goods> item)
    {
        return item->GetInChildren<SpriteRenderer>()->waterLook.has_value();
    }

    // Takes pond coordinates and returns world ones. In these tests a y of about -4.9 is the dry
    // lawn, -2.9 is wading depth and 1 is open water.
    Vec2 InPond(float x, float y) const { return pond->object().LocalToWorld({x, y}); }

    /// Takes one off the shelf, and stands it on the lawn in front of the pond.
    Ref<Character> FetchCharacter()
    {
        const auto character = FindInScene<Character>(Search::All);
        character->PutInScene(Vec3(InPond(-2, -4.9f), -4.9f), {});
        Wait(1.5f);
        return character;
    }

    // Ends as SetUp does, with the camera on the pond and a second to settle, so that checks made
    // before and after the switch see the same conditions.
    void LeaveAndComeBack()
    {
        Enter(SceneNameType::fairyRoom);
        Enter(SceneNameType::backyard);
        Player::PutCamera(pond->object().Position().x);
        Wait(1);
    }

    Ref<WaterVessel> pond;
    Ref<Goods> boat;
};

TEST_F(PondJourney, ToysFloatFromTheStartAndAreDryOnTheLawn)
{
    Shot("pond");
    // Toys that are afloat on arrival must not splash. Taking the sounds also clears them, so a
    // later splash can only come from the whale's return.
    EXPECT_THAT(Take(Happening::Sound), Not(Contains("inWater")));
    const Ref<Goods> whale = pond->Find("whale")->Get<Goods>();
    EXPECT_TRUE(LooksWet(whale));

    CarryTo(whale, InPond(-3, -4.8f));
    Wait(1);
    EXPECT_FALSE(LooksWet(whale));

    CarryTo(whale, InPond(-3.5f, 1));
    Wait(2);
    ASSERT_TRUE(pond->Holds(whale));
    EXPECT_THAT(Take(Happening::Sound), Contains("inWater"));
    // Sampled once and compared again 0.4 seconds later; a whale lying still would give the same
    // height twice.
    const float y = whale->object().Position().y;
    EXPECT_LT(y, whale->mpb->maskThreshold);
    Wait(0.4f);
    EXPECT_NE(whale->object().Position().y, y) << "It bobs";
}

TEST_F(PondJourney, APassengerSharesTheWaterLineOfTheBoat)
{
    const Ref<Character> sailor = FetchCharacter();
    CarryTo(sailor, Vec2(boat->object().Position()) + Vec2(-0.5f, 1.5f));
    Wait(1.5f);
    Shot("pond_boat");
    EXPECT_TRUE(sailor->parentVessel.As<CanInWater_Vessel>());
    // Without this assertion two null blocks would compare equal, and the sharing check below
    // would pass for nothing.
    ASSERT_TRUE(boat->mpb);
    EXPECT_EQ(sailor->mpb, boat->mpb);

    LeaveAndComeBack();
    EXPECT_TRUE(sailor->parentVessel.As<CanInWater_Vessel>());
    EXPECT_EQ(sailor->mpb, boat->mpb);

    CarryTo(sailor, InPond(-2, -4.9f));
    EXPECT_FALSE(LooksWet(sailor));
    EXPECT_TRUE(LooksWet(boat));

    // This time the character stands in the pond itself, so the wet look has to come back without
    // the boat.
    CarryTo(sailor, InPond(-3.4f, -2.9f));
    Wait(1.5f);
    LeaveAndComeBack();
    Shot("pond_wading");
    EXPECT_TRUE(pond->Holds(sailor));
    EXPECT_TRUE(LooksWet(sailor));
}

TEST_F(PondJourney, ACharacterHangsFromTheRopeByTheNearerArm)
{
    const Ref<Object> frame =
        Template::Load("backyard/climbingRope").Instantiate(pond->object().Parent());
    frame->SetLocalPosition(Vec3(9, -2.2f, -2.2f));
    const Ref<Object> rope = frame->GetInChildren<Vessel_Rope>()->object();
    const Ref<Character> climber = FetchCharacter();
    const Ref<Goods> whale = pond->Find("whale")->Get<Goods>();
    // The whale leaves the pond before it goes into the right hand, which gives that arm something
    // to hold when the climb is over.
    whale->OutVessel(true);
    climber->rArm_Hand->InVessel(whale, 0.5f, false);

    // Side 1 drops the climber 0.6 to the right of the rope and expects x 0.15, rotation -22 and
    // the left arm hanging. Side -1 mirrors all of that, with the right arm hanging.
    for (const float side : {1.0f, -1.0f}) {
        CarryTo(climber, rope->LocalToWorld({side * 0.6f, 1.5f}));
        Wait(1);
        LeaveAndComeBack();
        Player::PutCamera(rope->Position().x);
        Step();
        Shot(side > 0 ? "rope_right" : "rope_left");
        EXPECT_NEAR(climber->object().LocalRotation(), side * -22, 0.1f);
        EXPECT_NEAR(climber->object().LocalPosition().x, side * 0.15f, 0.01f);
        EXPECT_EQ(climber->lArm_Hand->isHang, side > 0);
        EXPECT_EQ(climber->rArm_Hand->isHang, side < 0);
    }

    // The last round left the right arm on the rope. Even when asked from the right hand's own
    // position, the answer must therefore be the left hand.
    EXPECT_EQ(climber->lArm_Hand->NearerHand(climber->rArm_Hand->object().Position()),
              climber->lArm_Hand)
        << "The hand on the rope takes nothing";

    CarryTo(climber, InPond(0, -4.9f));
    Wait(1);
    EXPECT_FALSE(climber->rArm_Hand->isHang);
    EXPECT_NEAR(WrapAngle(climber->rArm_Hand->object().LocalRotation()), 15, 0.1f)
        << "The arm comes down to hold its toy again";
}

} // namespace
} // namespace dewdrop
