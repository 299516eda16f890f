#include "foundation/panels/GameUI.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/Loading.h"
#include "foundation/rooms/MyGlobal.h"
#include "house/pantry/FoodPanel.h"
#include "journeys/Journey.h"
#include "platform/render/HeldUntilLoaded.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/ui/RectTransform.h"

namespace dewdrop {

namespace {

/// A child's tap: the finger rests a few frames before it lifts.
constexpr int kPressFrames = 3;
/// A panel is drawn within a fifth of a second of the tap that opens it.
constexpr int kMostFramesToAPanel = 12;

/// The game drawn every frame at the window's pace, so that pictures come in as they do in play.
class ShownInTimeJourney : public Journey {
protected:
    ShownInTimeJourney()
    {
        options.size = {960, 540};
        Restart();
        player->GetHost().drawsEveryFrame = true;
        player->GetHost().keepsPace = true;
    }

    /// Presses and lifts a finger on the object; the lift is seen by the next frame.
    void PressAndLift(std::string_view word)
    {
        const Ref<Object> target = Await(word);
        player->Down(player->PointOn(target));
        Step(kPressFrames);
        player->Up();
    }

    static Ref<UIBase> NewestPanel()
    {
        const auto& open = GameUI::Instance().uiIns_List;
        return open.empty() ? nullptr : open.back();
    }

    static bool IsDrawn(const Ref<Object>& object)
    {
        return object && object->ActiveInTree() && !HeldUntilLoaded::IsHeld(*object);
    }

    /// The share of the screen's pixels that differ clearly from the same pixels of `other`.
    static float ShareChanged(const Texture& screen, const Texture& other)
    {
        constexpr int kClearly = 24;
        const auto a = screen.Bytes();
        const auto b = other.Bytes();
        std::size_t changed = 0;
        for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
            const int difference = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) +
                                   std::abs(a[i + 2] - b[i + 2]);
            changed += difference > kClearly;
        }
        return static_cast<float>(changed) / static_cast<float>(a.size() / 4);
    }
};

TEST_F(ShownInTimeJourney, APanelPopsInFromHalfItsSizeWithinAFifthOfASecondOfTheTap)
{
    Play(Records::TutorialDone());
    // A child looks about the room before reaching for a button; the panels' pictures come in.
    Wait(2);
    for (const std::string_view button :
         {"wheelCoinBtn", "fairyBtn", "getCoinRecBtn", "miniGameBtn"}) {
        SCOPED_TRACE(button);
        PressAndLift(button);
        int frame = 0;
        for (; frame <= kMostFramesToAPanel * 3 &&
               !(NewestPanel() && IsDrawn(NewestPanel()->object()));
             ++frame)
            Step();
        ASSERT_TRUE(NewestPanel());
        EXPECT_LE(frame, kMostFramesToAPanel);
        RecordProperty(std::string(button), frame);
        const Ref<Object> body = NewestPanel()->object().FindDeep("panel");
        ASSERT_TRUE(body);
        EXPECT_NEAR(body->LocalScale().x, 0.5f, 1e-3f) << "in the first frame that draws it";

        GameUI::Instance().HideUI(NewestPanel());
        Wait(1);
    }
}

TEST_F(ShownInTimeJourney, TheFoodPanelSlidesInFromWhereItWaitsInTheFirstFrameThatDrawsIt)
{
    Play(Records::TutorialDone());
    const Ref<FoodPanel> panel = FindInScene<FoodPanel>();
    const Ref<RectTransform> body = RectTransform::Of(panel->Find("panel"));
    const float waitingAt = body->AnchoredPosition().x;
    PressAndLift("foodPanelBtn");
    int frame = 0;
    for (; frame <= kMostFramesToAPanel * 3 && !IsDrawn(Ref(&body->object())); ++frame)
        Step();
    EXPECT_LE(frame, kMostFramesToAPanel);
    EXPECT_NEAR(body->AnchoredPosition().x, waitingAt, 1e-3f);
    Step();
    EXPECT_NE(body->AnchoredPosition().x, waitingAt) << "and moves on from the next";
}

TEST_F(ShownInTimeJourney, NoFrameBetweenTwoPanelsOrAPanelAndTheLoadingScreenShowsTheBareRoom)
{
    Play(Records::TutorialDone());
    Wait(1);
    const TexturePtr bare = ReadScreen();
    ASSERT_TRUE(bare);
    // The room moves a little of itself; a panel's dimming changes all of it.
    constexpr float kBareRoomChanges = 0.3f;

    TapAndSettle("miniGameBtn");
    PressAndLift("jumpCard");
    const auto watch = [&](const std::function<bool()>& arrived, std::string_view what) {
        for (int frame = 0; frame < 60 && !arrived(); ++frame) {
            Step();
            EXPECT_GT(ShareChanged(*ReadScreen(), *bare), kBareRoomChanges)
                << what << ", frame " << frame;
        }
    };
    watch(
        [] {
            return Player::Find("UI_MiniGameSeleFairyPanel") &&
                   IsDrawn(Player::Find("UI_MiniGameSeleFairyPanel"));
        },
        "from the games to the fairy choice");
    Wait(0.5f);

    PressAndLift("confirmBtn");
    watch([] { return Loading::IsShowing() && IsDrawn(Ref(&Loading::Instance().object())); },
          "from the fairy choice to the loading screen");
    WaitForRoom(SceneNameType::miniGame);
}

TEST_F(ShownInTimeJourney, ARoomSwitchKeepsItsTimelineFrameForFrame)
{
    Play(Records::TutorialDone());
    Enter(SceneNameType::backyard);
    Enter(SceneNameType::fairyRoom);
    Wait(1);
    for (const SceneNameType room : {SceneNameType::backyard, SceneNameType::fairyRoom}) {
        SCOPED_TRACE(EnumName(room));
        DontDestory::Instance().LoadSceneFakeAsync(room, true);
        int frames = 0;
        for (; Loading::IsShowing() && frames < 400; ++frames) {
            Step();
            EXPECT_TRUE(!Loading::IsShowing() || IsDrawn(Ref(&Loading::Instance().object())))
                << "the overlay covers the room at frame " << frames + 1;
            // What the room brings in while covered never pushes out the overlay's own pictures.
            for (const std::string_view sheet : {"loading/scenery", "loading/captions"}) {
                for (const Sprite& sprite : Sprite::AllOf(sheet)) {
                    const TexturePtr& page = sprite.Data().texture;
                    EXPECT_TRUE(!Loading::IsShowing() || GlDevice::Acquire()->IsReady(*page))
                        << sheet << " at frame " << frames + 1;
                }
            }
        }
        EXPECT_EQ(MyGlobal::Instance().ActiveScene_Enum, room);
        // Shown once 2.5 s have passed, lifted half a second later.
        EXPECT_GE(frames, 180);
        EXPECT_LE(frames, 186);
    }
}

} // namespace

} // namespace dewdrop
