/*
 * Dresses fairies at the wardrobe by touch, and compares what the panel's figure wears, what the
 * fairy wears in the room and what the record holds. A journey opens the panel by a tap on the
 * wardrobe or by dropping a fairy there, picks clothes by tab and card, then leaves through the
 * confirm button, which saves, or the back button, which does not. A restart followed by Play
 * without a record continues from the saved one, which is how lasting changes are proved.
 */
#include "fairies/pet/Fairy.h"
#include "foundation/rooms/MyGlobal.h"
#include "house/furniture/InterFurniture.h"
#include "journeys/Journey.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "play/dressup/DU_ClothesItem.h"
#include "play/dressup/UI_DressUpPanel.h"

namespace dewdrop {
namespace {

using enum ClothesPartType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Furniture that a fairy never leaves by herself.
class Perch final : public InterFurniture {
    // Left empty so that the perch starts nothing that would end the visit: a fairy found off it
    // was taken off by something else.
    void DoInteraction(Ref<Fairy>) override {}
    void OnRemoveFairy(Ref<Goods>) override {}
};

class DressUpJourney : public Journey {
protected:
    static constexpr float kWardrobeView = 12;

    Ref<Fairy> FairyNamed(std::string_view name) { return Await(name)->Get<Fairy>(); }

    void AwaitPanel()
    {
        Await("UI_DressUpPanel");
        // Waited for second, since before the panel is up there may be no cover yet and this would
        // pass at once. Taps wait until it is gone.
        Await([] { return !Player::Find("dressUpLoading"); }, "the cover to go");
    }

    void TapWardrobe()
    {
        Player::PutCamera(kWardrobeView);
        // Gives the camera's move a frame to take effect before the world point is turned into a
        // screen point.
        Step();
        player->Tap(player->ToScreen(Vec2(Await("wardrobe")->Position()) + Vec2(0, 4.5f)));
        AwaitPanel();
    }

    // Cards share one object name, so they are told apart by the clothes they carry. Names such as
    // "1" recur under several tabs, so the right tab has to be open first. Gives an empty
    // reference if no card matches.
    static Ref<Object> Thumbnail(std::string_view clothesName)
    {
        for (const Ref<Object>& card : Player::FindAll("DU_ClothesItem")) {
            if (card->Get<DU_ClothesItem>()->clothesName == clothesName)
                return card;
        }
        return {};
    }

    // The tab's name is built from the part, so hat gives "hatTab". The waits let the list appear
    // before its card is looked up, and the choice take effect before the caller looks at it.
    void Choose(ClothesPartType part, std::string_view clothesName)
    {
        Tap(fmt::format("{}Tab", EnumName(part)));
        Wait(0.2f);
        Tap(Thumbnail(clothesName));
        Wait(0.5f);
    }

    // Reads the slot from the skeleton inside the panel, not from the fairy in the room. A bare
    // slot gives an empty string.
    std::string OnPanel(std::string_view slot)
    {
        return Await("UI_DressUpPanel")->GetInChildren<SkeletonAnimation>()->GetAttachment(slot);
    }

    // Keeps the order of the saved dictionary, so expected pairs have to be listed in that order.
    static auto SavedOutfit(FairyType type)
    {
        const auto& worn = SavedRecord().FindFairy(type)->wearClothesInfo.wearClothesDic;
        return std::vector(worn.begin(), worn.end());
    }
};

TEST_F(DressUpJourney, AnOutfitShowsInTheRoomAndSurvivesARestartOnEveryScreen)
{
    for (const int width : {1920, 1440, 2520}) {
        SCOPED_TRACE(width);
        // Set before the restart, so that the game comes up in the new size: 16:9, then 4:3, then
        // 21:9.
        options.size = {width, 1080};
        Restart();
        Play(Records::AllOpen({FairyType::a1}));

        TapWardrobe();
        Shot(fmt::format("dressup-{}-opened", width));
        Choose(hat, "1");
        Choose(glasses, "2");
        Choose(suit, "1");
        Choose(wing, "1");
        Shot(fmt::format("dressup-{}-dressed", width));
        // Four parts are chosen by now, yet the record stays empty until they are confirmed.
        EXPECT_THAT(SavedOutfit(FairyType::a1), IsEmpty());

        Tap("confirmBtn");
        Wait(0.6f);
        Shot(fmt::format("dressup-{}-back", width));
        EXPECT_FALSE(Player::Find("UI_DressUpPanel"));
        EXPECT_EQ(FairyNamed("fairy_a1")->skAnim->GetAttachment("hat"), "crown_hat");

        Restart();
        Play();
        EXPECT_THAT(SavedOutfit(FairyType::a1), ElementsAre(Pair(hat, "1"), Pair(glasses, "2"),
                                                            Pair(suit, "1"), Pair(wing, "1")));
        EXPECT_EQ(FairyNamed("fairy_a1")->skAnim->GetAttachment("suitTop"), "princessGown_top");
    }
}

TEST_F(DressUpJourney, ADroppedFairyIsDressedWhileTheRoomStandsStill)
{
    Play(Records::AllOpen({FairyType::a1, FairyType::c2, FairyType::b3}));
    const Ref<Fairy> fox = FairyNamed("fairy_c2");
    const Ref<Fairy> sitter = FairyNamed("fairy_b3");
    const Ref<Object> wardrobe = Await("wardrobe");
    // Gives the third fairy something to sit on that never lets her go, to show that the opening
    // panel frees her too.
    const Ref<Perch> perch = Build(R"({"position": [0, -3], "children": [
        {"name": "actPoint", "position": [0, 2]}, {"name": "enterPoint"}]})",
                                   MyGlobal::Instance().ActiveScene_Tf())
                                 ->Add<Perch>();

    Player::PutCamera(fox->object().Position().x);
    Step();
    player->Down(player->PointOn(fox));
    Step(2);
    ASSERT_TRUE(fox->IsHeld());
    // The view moves while the fox is held, so the slide that follows is aimed in the new view.
    Player::PutCamera(kWardrobeView);
    player->Slide(player->ToScreen(Vec2(wardrobe->Position()) + Vec2(0, 3)));
    Wait(0.6f);
    Shot("dressup-hover");
    // Ends whatever she was doing before she is seated, so that no course of her own is left to
    // take her off the perch.
    sitter->StopPurposeAndNav();
    perch->InVessel(sitter);
    player->Up();
    Wait(1.45f);
    Shot("dressup-iris");
    AwaitPanel();

    EXPECT_EQ(OnPanel("head"), "c2_head");
    // Time enough for a fairy to start something by herself. With the panel open none may have a
    // purpose or a holder, the sitter included.
    Wait(5);
    for (const Ref<Fairy>& fairy : MyGlobal::Instance().nowActiveFairys()) {
        EXPECT_FALSE(fairy->parentVessel) << fairy->Name();
        EXPECT_EQ(fairy->purposeType, FairyPurposeType::none) << fairy->Name();
    }
    EXPECT_LT(Distance(fox->object().Position(), wardrobe->Find("posPoint")->Position()), 0.2f);

    Choose(jacket, "3");
    Shot("dressup-jacket");
    Choose(pants, "2");
    Shot("dressup-pants");
    Tap("backBtn");
    Step(2);
    EXPECT_THAT(SavedOutfit(FairyType::c2), IsEmpty());
    // Going back returns her own jacket, and both fairies take up a purpose again.
    EXPECT_EQ(fox->skAnim->GetAttachment("jacket"), "c2_top");
    EXPECT_EQ(fox->purposeType, FairyPurposeType::makePos);
    EXPECT_NE(sitter->purposeType, FairyPurposeType::none);

    player->Down(player->PointOn(fox));
    Step(2);
    EXPECT_TRUE(fox->IsHeld());
}

TEST_F(DressUpJourney, ATabTappedAsThePanelClosesBuildsNothing)
{
    Play(Records::AllOpen({FairyType::a1}));
    TapWardrobe();
    // Two fingers lift in one frame: a list that has never been shown starts as its panel goes.
    player->Down(player->PointOn(Await("wingTab")), 0);
    player->Down(player->PointOn(Await("backBtn")), 1);
    Step(2);
    player->Up(0);
    player->Up(1);
    Wait(1);
    EXPECT_FALSE(Player::Find("UI_DressUpPanel"));
}

TEST_F(DressUpJourney, ALockOpensForNothingAndTheMannequinGivesHerOwnOutfitBack)
{
    Play(Records::AllOpen({FairyType::b2}));
    const auto coins = SavedRecord().coinNum;
    TapWardrobe();

    // The first tap on a locked hat just unlocks it, and she keeps her own. It takes a second tap
    // to put it on, and the coins are the same afterwards.
    Choose(hat, "8");
    Shot("dressup-unlock");
    EXPECT_EQ(OnPanel("hat"), "b2_hat");
    EXPECT_THAT(Take(Happening::Analytics), Contains("换装金币解锁1件衣服的人数"));
    Choose(hat, "8");
    EXPECT_EQ(OnPanel("hat"), "pirateHat_hat");
    EXPECT_EQ(OnPanel("glasses"), "");
    EXPECT_EQ(SavedRecord().coinNum, coins);

    Choose(suit, "2");
    // The mannequin undoes the hat and the suit together, and leaves no card marked as chosen.
    Tap("modle");
    Wait(0.3f);
    EXPECT_EQ(OnPanel("hat"), "b2_hat");
    EXPECT_EQ(OnPanel("suitTop"), "b2_top");
    EXPECT_FALSE(Player::Find("chosen"));

    // The last hat lies below the fold.
    Tap("hatTab");
    // Dragging from one card to another scrolls the list, which brings the twelfth hat within
    // reach.
    player->Drag(player->PointOn(Thumbnail("7")), player->PointOn(Thumbnail("1")));
    Wait(1);
    Choose(hat, "12");
    Tap("confirmBtn");

    Restart();
    Play();
    TapWardrobe();
    Shot("dressup-reopened");
    // The unlocking lasts although this hat was not the one confirmed, and it opened no other: the
    // ninth is still locked.
    EXPECT_FALSE(Thumbnail("8")->FindDeep("lock_coin"));
    EXPECT_TRUE(Thumbnail("9")->FindDeep("lock_coin"));
    EXPECT_TRUE(Await("chosen")->IsWithin(Thumbnail("12")));
    // The list opens at the hat she wears, without the scrolling that was needed before.
    EXPECT_TRUE(player->RectOf(Await("rack"))->Contains(player->PointOn(Thumbnail("12"))));
}

TEST_F(DressUpJourney, AnEmptyRoomLeavesTheWardrobeShut)
{
    Play(Records::AllOpen({}));
    Tap("wardrobe");
    // Gives the panel time to open, so that its absence means something.
    Wait(2);
    EXPECT_FALSE(Player::Find("UI_DressUpPanel"));
}

} // namespace
} // namespace dewdrop
