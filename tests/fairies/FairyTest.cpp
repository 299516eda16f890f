/*
 * Puts two fairies in a room, pushes them into one purpose or pastime after another, and checks
 * what they do while simulated time passes. The fixture parks both before every FairyTest case;
 * Begin forces a purpose and Feed offers food, so a case can start from a known state instead of
 * waiting for chance. The cases then let time run through Step, Wait or Await and read the
 * fairies' public state: purpose, animation, place, touchability, and the coins in the saved
 * record. Both fairies share one room, so several cases check that what happens to one leaves the
 * other free to go on.
 */
#include "fairies/FairyPlay.h"
#include "fairies/pet/FairyCtrl.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "house/furniture/InterFurniture.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <set>

namespace dewdrop {
namespace {

using enum FairyType;
using Purpose = FairyPurposeType;

class FairyTest : public FairyPlay {
protected:
    /// Two fairies who wait, well apart.
    void SetUp() override
    {
        Play(Records::TutorialDone());
        her = Park(a1, -4);
        other = Park(a2, 5);
    }

    // The list of allowed purposes is narrowed to the wanted one for the call and widened to
    // strolling and posing afterwards. Once the forced purpose is over, cases can therefore expect
    // walkAround instead of a random choice among all of them.
    static void Begin(Ref<Fairy> fairy, Purpose purpose)
    {
        fairy->canDoAct = {purpose};
        fairy->lastPurposeType = Purpose::makePos;
        fairy->GetNextAct(purpose);
        fairy->canDoAct = {Purpose::walkAround, Purpose::makePos};
    }

    // Drops a new piece of food on the middle of the fairy, as a player would by letting go of it
    // there. A step passes between placing it and HitVessel. The food is returned whether or not
    // she took it; IsEatenBy tells which.
    Ref<Goods> Feed(Ref<Fairy> fairy)
    {
        const Ref<Goods> food = Build(R"({"components": {"Goods": {"hitTitles": ["food"]},
            "BoxCollider": {"size": 1}, "SpriteRenderer": {}}})")
                                    ->Get<Goods>();
        food->object().SetPosition(fairy->Bounds().Center());
        Step();
        food->HitVessel();
        return food;
    }

    // Acceptance is read from the object tree: food that was taken hangs below the fairy's object.
    // It turns false again when the food leaves her, so ask straight after Feed.
    static bool IsEatenBy(Ref<Goods> food, Ref<Fairy> fairy)
    {
        return food->object().IsWithin(fairy->object());
    }

    Ref<Fairy> her, other;
};

TEST(FairyPurposeTest, ChanceSharesOutTheAllowedPurposes)
{
    using enum Purpose;
    // The rows below hold references to these two lists, so the lists need names and must outlive
    // the table.
    const std::vector all = EnumValues<Purpose>();
    const std::vector tutorial{makePos, walkAround};
    const struct {
        float roll;
        Purpose last;
        const std::vector<Purpose>& allowed;
        Purpose expected;
    } cases[] = {
        {0.2f, makePos, all, walkAround},    {0.21f, makePos, all, furnPlay},
        {0.5f, makePos, all, eat},           {0.6f, makePos, all, miniGame},
        {0.8f, makePos, all, talkWithFairy}, {1, makePos, all, makePos},
        {1, furnPlay, all, walkAround},      {1, eat, all, walkAround},
        {1, miniGame, all, walkAround},      {0.21f, walkAround, tutorial, makePos},
    };
    // Bounds are inclusive at the top: after makePos, 0.2 still gives walkAround while 0.21 gives
    // furnPlay. A roll of 1 gives makePos after makePos, but walkAround after furnPlay, eat or
    // miniGame. With the tutorial's two purposes, 0.21 after walkAround gives makePos.
    for (const auto& each : cases)
        EXPECT_EQ(PurposeByChance(each.roll, each.last, each.allowed), each.expected) << each.roll;
}

TEST_F(FairyTest, LeftAloneSheDoesEverythingAndNeverGetsStuck)
{
    std::set<Purpose> seen;
    // Both are opened up to every purpose, although just one is watched, since talking takes two.
    for (const Ref<Fairy>& fairy : {her, other}) {
        fairy->canDoAct = EnumValues<Purpose>();
        fairy->GetNextAct();
    }
    // Ten minutes at one sample a second make 600 samples. A minute that shows a single purpose
    // counts as being stuck.
    for (int minute = 0; minute < 10; ++minute) {
        std::set<Purpose> lately;
        for (int second = 0; second < 60; ++second) {
            Wait(1);
            lately.insert(her->purposeType);
        }
        EXPECT_GT(lately.size(), 1u) << "in minute " << minute;
        // merge moves the new entries out of lately, so its size has to be checked before this.
        seen.merge(lately);
    }
    // none can be sampled between two purposes and is no pastime, so it is taken out before the
    // six real ones are counted.
    seen.erase(Purpose::none);
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(FairyTest, FoodPaysOnlyWhenWishedForAndOneHelpingIsEatenAtATime)
{
    const int coins = SavedRecord().coinNum;
    // She has no wish at this point: she eats what she is given, but the coins stay as they were.
    EXPECT_TRUE(IsEatenBy(Feed(other), other));
    EXPECT_EQ(SavedRecord().coinNum, coins);

    Begin(her, Purpose::eat);
    Wait(1);
    Shot("wish");
    const Ref<Goods> food = Feed(her);
    EXPECT_EQ(SavedRecord().coinNum, coins + 5);
    // While she eats she can't be touched, and a second helping dropped on the same spot is
    // refused. Both end with the meal, when her stroll begins.
    EXPECT_FALSE(her->canTouch);
    EXPECT_FALSE(IsEatenBy(Feed(her), her));

    Await([&] { return her->purposeType == Purpose::walkAround; }, "her stroll", 5);
    EXPECT_TRUE(her->canTouch);
    // Eaten food is switched off, not handed back; compare the case with canRebuild, where it
    // returns.
    EXPECT_FALSE(food->object().ActiveSelf());
}

TEST_F(FairyTest, AWishForAGameRefusesFoodAndLapsesAfterTenSeconds)
{
    Begin(her, Purpose::miniGame);
    EXPECT_FALSE(IsEatenBy(Feed(her), her));
    // 9.8 and then 0.3 seconds bracket the ten-second limit. Feed has already used up a step since
    // the wish began, which the margin before the limit has to absorb.
    Wait(9.8f);
    EXPECT_EQ(her->hintType, FairyBubbleType::miniGame);
    Wait(0.3f);
    EXPECT_EQ(her->hintType, FairyBubbleType::none);
    EXPECT_EQ(her->purposeType, Purpose::walkAround);
}

TEST_F(FairyTest, TwoMeetToTalkAndOneCarriesOnWhenTheOtherIsDestroyed)
{
    Begin(other, Purpose::makePos);
    Begin(her, Purpose::talkWithFairy);
    // The speaker is recognised by the animation she plays, because both fairies have the same
    // purpose during a talk. Either may turn out to be the speaker, hence the pair sorted out
    // below.
    const auto isTalking = [](Ref<Fairy> fairy) {
        return fairy->skAnim->Current()->Name() == "shuo";
    };
    Await([&] { return isTalking(her) || isTalking(other); }, "the talk", 5);
    Shot("talk");
    // They were parked nine units apart, at -4 and 5. The difference is signed, so this also
    // checks that the other still stands on the right, 2.5 to 2.9 units away.
    EXPECT_NEAR(other->object().Position().x - her->object().Position().x, 2.7f, 0.2f);

    const auto [speaker, listener] = isTalking(her) ? std::pair(her, other) : std::pair(other, her);
    speaker->object().Destroy();
    Step(2);
    // The listener must have moved on to a new purpose within two steps; none would mean that she
    // was released but left idle.
    EXPECT_NE(listener->purposeType, Purpose::talkWithFairy);
    EXPECT_NE(listener->purposeType, Purpose::none);
}

TEST_F(FairyTest, SheGivesUpAWalkToFurnitureThatAnotherIsPutOn)
{
    Begin(her, Purpose::furnPlay);
    const Ref<InterFurniture> piece = her->tarFurniture;
    // The target is chosen within Begin itself, without any time passing. The piece is used right
    // below, so the case stops here if there is none.
    ASSERT_TRUE(piece);
    Carry(other, piece->this_Coll2D()->Bounds().Center());
    EXPECT_EQ(other->parentVessel, piece);
    // Occupying the piece clears the target of the one still walking towards it. Whoever sits in
    // furniture also refuses food.
    EXPECT_FALSE(her->tarFurniture);
    EXPECT_FALSE(IsEatenBy(Feed(other), other));
}

TEST_F(FairyTest, AMealIsNotCutShortByHerLandingNorDoesItWalkHerOffTheMachine)
{
    her->canDoAct = {Purpose::walkAround, Purpose::makePos};
    // She is let go in mid-air and fed at once, so her landing falls within the meal. At 1.5
    // seconds the eating animation must still be running.
    Carry(her, {-6, 0});
    Feed(her);
    Wait(1.5f);
    EXPECT_EQ(her->skAnim->Current()->Name(), "chi3");
    Await([&] { return her->canTouch; }, "the end of her meal", 1);

    PutOnStand(a1, "lStand");
    // On the stand she must stay put after eating, even though her allowed purposes include
    // walking. Thirty seconds leave ample time for a wrong stroll to show.
    const Vec3 place = her->object().Position();
    Feed(her);
    Wait(30);
    EXPECT_NEAR(Distance(her->object().Position(), place), 0, 0.1f);
    EXPECT_TRUE(her->canTouch);
}

TEST_F(FairyTest, WornClothesReplaceAllHerOwnAndUnknownOnesAreSkipped)
{
    // A part counts as shown if at least one of the slots in its config row holds an attachment.
    const auto shows = [&](ClothesPartType part) {
        const auto* row =
            ConfigManager::Instance().FindConfigModel(&ClothesConfigModel::partType, part);
        return std::ranges::any_of(row->slotNames, [&](const std::string& slot) {
            return !her->skAnim->GetAttachment(slot).empty();
        });
    };
    // Without wings of her own at the start, their absence at the end would prove nothing.
    ASSERT_TRUE(shows(ClothesPartType::wing));

    // The wings name no existing item and the glasses do. Her own wings and hat must go all the
    // same, while her body stays.
    SavedRecord().FindFairy(a1)->wearClothesInfo.wearClothesDic = {
        {ClothesPartType::wing, "no such wings"}, {ClothesPartType::glasses, "1"}};
    FairyCtrl::ChangeClothes(her);
    EXPECT_TRUE(shows(ClothesPartType::fairyBody) && shows(ClothesPartType::glasses));
    EXPECT_FALSE(shows(ClothesPartType::wing) || shows(ClothesPartType::hat));
}

TEST_F(FairyTest, ATapMeetsHerWishForAGame)
{
    const int coins = SavedRecord().coinNum;
    Begin(her, Purpose::miniGame);
    player->Tap(player->ToScreen(her->Bounds().Center() + Vec2(0, 1)));
    // The reward is there straight after the tap, with no waiting, and equals the five coins paid
    // for a wished-for meal.
    EXPECT_EQ(SavedRecord().coinNum, coins + 5);
    ASSERT_EQ(GameUI::Instance().uiIns_List.size(), 1u);
    EXPECT_EQ(GameUI::Instance().uiIns_List[0]->panelType, UIPanelEnum::UI_SeleMiniGame);
}

TEST_F(FairyTest, DeletedInTheMidstOfAnythingSheLeavesNobodyWaiting)
{
    const Ref<Vessel> stand = Await("lStand")->Get<Vessel>();
    const Ref<InterFurniture> chair = Await("Furn_RockingChair")->Get<InterFurniture>();
    // Each entry reads the member her when it runs, not when the table is built, so it acts on the
    // fairy parked for that round.
    const std::pair<const char*, std::function<void()>> pastimes[] = {
        {"walking", [&] { her->StartNav(chair); }},
        {"wishing", [&] { Begin(her, Purpose::eat); }},
        {"eating", [&] { Feed(her); }},
        {"talking", [&] { her->StartNav(other); }},
        {"sleeping", [&] { chair->InVessel(her); }},
        {"on the machine", [&] { stand->InVessel(her); }},
        {"held", [&] { player->Down(player->ToScreen(her->Bounds().Center())); }},
    };
    for (const auto& [pastime, start] : pastimes) {
        SCOPED_TRACE(pastime);
        Player::PutCamera(0);
        her = Park(a1, -7);
        start();
        Wait(1);
        CombinRoomBase::DeleFairy(her);
        Wait(1);
        // Lifts the finger that the "held" round pressed down; the other rounds pass through here
        // too.
        player->Up();
        // Long enough for the other fairy to get over a partner who vanished. She must not be
        // stuck in a talk, and both stand and chair must be free to take her.
        Wait(25);

        EXPECT_NE(other->purposeType, Purpose::talkWithFairy);
        EXPECT_TRUE(stand->CanInVessel(other) && chair->CanInVessel(other));
        // Restores the room for the next round: the other goes back to her place and a1 is created
        // again, because the next round parks a1.
        Carry(other, {5, -3.4f});
        CombinRoomBase::CreateFairy(a1);
        Wait(1);
    }
}

TEST_F(FairyTest, HeldByTheFirstFingerAtAnArrivalSheIsNotSentWalking)
{
    her->canDoAct = other->canDoAct = {Purpose::walkAround, Purpose::makePos};
    player->Down(player->ToScreen(her->Bounds().Center()), 0);
    Step(2);
    player->Slide(player->ToScreen(her->Bounds().Center() + Vec2(0, 1)), 0.1f);
    // The first finger has id 0, which is a real finger and must not be taken for "not held". The
    // other fairy's stroll shows that the arrival did reach the room.
    ASSERT_EQ(her->FingerID, 0);

    MyEvent::Instance().CloseLoading(SceneNameType::fairyRoom);
    EXPECT_EQ(her->purposeType, Purpose::none);
    EXPECT_EQ(other->purposeType, Purpose::walkAround);
}

TEST_F(FairyTest, OneWhoIsStoppedForATalkForgetsWhatHerStrollWasFor)
{
    bool hasArrived = false;
    // The callback belongs to the first walk, to x = 12. Being stopped for a talk must discard it,
    // so that a later arrival elsewhere doesn't run it.
    other->StartNav({12, -3.4f, -3.4f}, {other, [&] { hasArrived = true; }});
    her->StartNav(other);
    // With her rooted to the spot and then moved aside, the other ends her walk by arriving.
    her->StopNav();
    // A destination left of zero shows that she has given up x = 12 and now heads for her partner.
    Await([&] { return other->agent->Destination().x < 0; }, "the other's turning round");
    other->object().SetPosition(other->agent->Destination());
    her->object().SetPosition(Vec2(-12, -3.4f));
    Wait(1);
    EXPECT_FALSE(other->agent->Enabled());
    EXPECT_FALSE(hasArrived);
}

TEST_F(FairyTest, FoodThatBelongsInTheRoomComesBackOnceEaten)
{
    const Ref<Goods> food = Feed(her);
    // Set while the food is already being eaten, so the flag has to be looked at when the meal
    // ends.
    food->canRebuild = true;
    Wait(5);
    EXPECT_FALSE(IsEatenBy(food, her));
    EXPECT_TRUE(food->IsLive() && food->canTouch);
}

} // namespace
} // namespace dewdrop
