/*
 * Drives the event system with simulated fingers and checks which objects a touch reaches and when
 * a press becomes a click. The tests share a click counter, raised by the buttons that PutButton
 * places on the canvas. Presses are played out as Down, some frames, then Up, so that a test can
 * step in while the finger is held.
 */
#include "platform/ui/EventSystem.h"

#include "UiTest.h"
#include "platform/ui/Button.h"

namespace dewdrop {
namespace {

class EventSystemTest : public UiTest {
protected:
    Ref<Button> PutButton(Vec2 position = Vec2(0))
    {
        const auto button =
            Put(R"({"components": {"RectTransform": {"size": 40}, "Image": {}, "Button": {}}})")
                ->Get<Button>();
        button->object().SetLocalPosition(position);
        button->onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(EventSystemTest, RaycastListsWhatCanBeTouchedFrontToBack)
{
    Put(R"({"name": "raised", "components": {"Canvas": {"sortingOrder": 1}, "Image": {}}})");
    // The fully transparent image is still hit. The unnamed children must all be missed: one is no
    // raycast target, one has no size, one sits in a group that lets touches through, and the last
    // reaches the middle with its 500 wide area but is clipped to x 75 to 125 from it.
    Put(R"({"name": "clear", "components": {"RectTransform": {"size": 50},
                                            "Image": {"color": "#00000000"}},
        "children": [
          {"name": "child", "components": {"TouchArea": {"minSize": 50}}},
          {"components": {"RectTransform": {"size": 50}, "Image": {"raycastTarget": false}}},
          {"scale": 0, "components": {"TouchArea": {"minSize": 50}}},
          {"components": {"CanvasGroup": {"blocksRaycasts": false}, "TouchArea": {"minSize": 50}}},
          {"position": [100, 0], "components": {"RectTransform": {"size": 50}, "RectClip": {}},
           "children": [{"components": {"TouchArea": {"minSize": 500}}}]}]})");
    std::string names;
    for (const auto& hit : EventSystem::RaycastAll(kMiddle))
        names += hit->Name() + " ";
    EXPECT_EQ(names, "raised child clear ");
}

TEST_F(EventSystemTest, AButtonClicksOnlyWhenTheFingerLiftsOnItsTouchArea)
{
    const auto button = PutButton();
    // The button is drawn 20 to either side of its centre, so a touch 60 away hits the larger
    // touch area.
    player->Tap(kMiddle + Vec2(60, 0));
    EXPECT_EQ(clicks, 1);
    // A press begun at 60 still clicks when lifted at 70, although a tap that starts at 70 does
    // not: lifting is allowed further out than pressing.
    player->Drag(kMiddle + Vec2(60, 0), kMiddle + Vec2(70, 0));
    EXPECT_EQ(clicks, 2);

    player->Tap(kMiddle + Vec2(70, 0));
    player->Drag(kMiddle, kMiddle + Vec2(200, 0));
    player->Drag(kMiddle + Vec2(200, 0), kMiddle);
    button->interactable = false;
    player->Tap(kMiddle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, EachFingerPressesItsOwnButton)
{
    PutButton();
    PutButton({300, 0});
    player->Down(kMiddle, 0);
    Step();
    // The second finger presses and lifts while the first is still down, so the two presses have
    // to be tracked apart.
    player->Tap(kMiddle + Vec2(300, 0), 1);
    player->Up(0);
    Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AnInterruptedPressNeverClicksOrLeavesTheButtonSquashed)
{
    const auto button = PutButton();
    button->object().SetLocalScale(2);
    // Destroying the button has to stay last, since the other rounds go on using it.
    const std::function<void()> interruptions[] = {
        [&] { player->Cancel(); },
        [&] {
            // Off and on within one frame: the press must be forgotten although the button is
            // active again when the finger lifts.
            button->SetActive(false);
            button->SetActive(true);
        },
        [&] {
            EventSystem::Current().SetEnabled(false);
            Step();
            player->Tap(kMiddle, 1);
            EventSystem::Current().SetEnabled(true);
        },
        [&] { button->object().Destroy(); },
    };
    for (const auto& interrupt : interruptions) {
        // Checks that the round before let the button spring back to its full scale, which is 2
        // here and not 1.
        ASSERT_EQ(button->object().LocalScale(), Vec2(2));
        player->Down(kMiddle);
        Wait(0.5f);
        // A held button shrinks to nine tenths of its own scale: 2 * 0.9 = 1.8.
        EXPECT_THAT(button->object().LocalScale(), IsAt(1.8, 1.8));
        interrupt();
        Step();
        player->Up();
        Wait(1);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AButtonMayDestroyItselfFromItsClick)
{
    const auto button = PutButton();
    // Added after the counting handler, so the click is counted before the button goes, in the
    // middle of its own event. The second tap finds nothing to press.
    button->onClick.Add(button, [button] { button->object().DestroyNow(); });
    player->Tap(kMiddle);
    player->Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace dewdrop
