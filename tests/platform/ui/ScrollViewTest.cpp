/*
 * Checks dragging, gliding, springing back and normalised positions of a vertical scroll view. The
 * fixture fills a column with numbered buttons that record their clicks, so a test can tell a tap
 * from a drag. Scrolled() is the distance the content has moved up: 0 at the top and 2000 - 600 =
 * 1400 at the bottom.
 */
#include "platform/ui/ScrollView.h"

#include "UiTest.h"
#include "platform/ui/Button.h"

namespace dewdrop {
namespace {

/// Ten buttons 200 high in a window 600 high.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest()
    {
        for (int i = 0; i < 10; ++i) {
            Build(R"({"components": {"RectTransform": {"size": 200}, "Button": {}}})", content)
                ->Get<Button>()
                ->onClick.Add(view, [this, i] { clicked.push_back(i); });
        }
        // The column has to be laid out before a test touches it or reads its height.
        Step();
    }

    float Scrolled() const { return RectOf(content)->AnchoredPosition().y; }

    Ref<ScrollView> view = Put(R"({
        "components": {"RectTransform": {"size": [200, 600]}, "ScrollView": {"content": "content"}},
        "children": [{"name": "content", "components": {
            "RectTransform": {"anchor": "fillTop", "pivot": [0.5, 1]},
            "ColumnLayout": {"fit": true}}}]})")
                               ->Get<ScrollView>();
    // Must stay declared after view, which it is looked up from.
    Ref<Object> content = view->Find("content");
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, AWobblyTapClicksButADragScrollsAndGlidesOn)
{
    // The middle lies 300 below the window's top, within the second button (200 to 400), hence the
    // single click of 1 at the end. The small wobble neither scrolls nor spoils the click.
    player->Drag(kMiddle, kMiddle + Vec2(8, -12));
    player->Tap(kMiddle + Vec2(0, 400)); // a button lies there, clipped away
    EXPECT_EQ(Scrolled(), 0);

    player->Down(kMiddle);
    Step();
    player->Slide(kMiddle + Vec2(50, -200), 0.4f);
    // The tolerance leaves room for the part of the drag spent before scrolling sets in.
    EXPECT_NEAR(Scrolled(), 200, 30);
    player->Up();
    Wait(3);
    EXPECT_GT(Scrolled(), 300);
    // The finger also moved 50 sideways, which must not shift the content.
    EXPECT_EQ(RectOf(content)->AnchoredPosition().x, 0);
    EXPECT_EQ(clicked, std::vector{1});
}

TEST_F(ScrollViewTest, AnEndResistsAndSpringsBackToRest)
{
    player->Down(kMiddle);
    Step();
    player->Slide(kMiddle + Vec2(0, 400));
    // Pulled 400 past the top, the content follows by roughly half at most.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -220);
    player->Up();
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    int moves = 0;
    view->onValueChanged.Add(view, [&](Vec2) { ++moves; });
    Step(5);
    // At rest no change is reported, and a jump is reported once rather than on every frame.
    EXPECT_EQ(moves, 0);
    view->SetNormalizedPosition({0, 0.5f});
    Step(5);
    EXPECT_EQ(moves, 1);
}

TEST_F(ScrollViewTest, NormalisedPositionHoldsWhileThePanelPopsInAndShortContentRestsAtTheTop)
{
    // With a scale of 0 the panel has no size on screen, so positions must come from its own
    // units.
    view->object().SetLocalScale(0);
    EXPECT_EQ(view->NormalizedPosition().y, 1);
    view->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(Scrolled(), 1400, 0.01);

    // DestroyNow takes the child out at once, which lets the loop end. One button of 200 is left
    // in a window of 600.
    while (content->ChildCount() > 1)
        content->Child(0)->DestroyNow();
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, SwitchingItOffAndOnCancelsTheDrag)
{
    player->Down(kMiddle);
    Step();
    player->Slide(kMiddle - Vec2(0, 100));
    view->SetEnabled(false);
    view->SetEnabled(true);
    const float before = Scrolled();
    // The finger was never lifted, yet its further movement must not resume the drag.
    player->Slide(kMiddle - Vec2(0, 250));
    EXPECT_EQ(Scrolled(), before);
}

} // namespace
} // namespace dewdrop
