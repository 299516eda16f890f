/*
 * Exercises the panel manager and several parts that live on a canvas: the coin counter, click
 * handlers and scroll lists. GameUITest swaps the seed store's template for a panel that counts
 * its set-ups, and then shows and hides it through GameUI. CanvasPartsTest builds its parts from
 * JSON below a fresh canvas. Events on MyEvent and the saved record tell what has happened and
 * when.
 */
#include "foundation/core/MyEvent.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/panels/GameUI.h"
#include "foundation/panels/UIHandler.h"
#include "foundation/panels/UIScrollUtil.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "platform/ui/ScrollView.h"
#include "support/AppTest.h"

namespace dewdrop {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Stands in for a real panel and counts Init calls, which shows whether a second showing reused
// the instance or set it up anew.
class CountingPanel final : public UIBase {
public:
    DEW_COMPONENT(UIBase)

    void Init() override
    {
        Base::Init();
        ++inits;
    }
    int inits = 0;
};

DEW_REGISTER(CountingPanel)

class GameUITest : public AppTest {
protected:
    static constexpr auto kStore = UIPanelEnum::UI_SeedStore;

    GameUITest()
    {
        // A scale other than 1 shows that popping in returns to the panel's own scale.
        UseContent({{"templates/UI/seedstore.json", R"({"components": {"CountingPanel": {}},
            "children": [{"name": "panel", "scale": 2}]})"}});
        Build(R"({"components": {"GameUI": {}}})");
    }
};

TEST_F(GameUITest, PanelIsSetUpOncePopsInAndIsReused)
{
    GameUI& ui = GameUI::Instance();
    std::vector<bool> activeAtEvents;
    const auto note = [&](Ref<UIBase> panel) { activeAtEvents.push_back(panel->IsLive()); };
    MyEvent::Instance().onShowedUI.Add(AppOwner(), note);
    // Both events write to one list. Two entries after one showing and two hidings mean that the
    // second hiding was ignored; both being true means that the panel is still live when its
    // hiding is announced.
    MyEvent::Instance().onHideUI.Add(AppOwner(), note);

    const auto panel = ui.ShowUI(kStore).As<CountingPanel>();
    EXPECT_EQ(panel->Find("panel")->LocalScale(), Vec2(0.5f));
    Step(5);
    ui.HideUI(panel);
    ui.HideUI(panel);
    EXPECT_THAT(activeAtEvents, ElementsAre(true, true));

    // It was hidden in the middle of popping in. The next showing must still end at scale 2, not
    // at the size it had reached by then.
    EXPECT_EQ(ui.ShowUI(kStore), panel);
    Wait(0.4f);
    EXPECT_EQ(panel->inits, 1);
    EXPECT_EQ(panel->Find("panel")->LocalScale(), Vec2(2));
}

TEST_F(GameUITest, SecondShowingStandsInFrontAndHidingByTypeTakesTheFirst)
{
    GameUI& ui = GameUI::Instance();
    const auto first = ui.ShowUI(kStore);
    const auto second = ui.ShowUI(kStore);
    // With two panels of one type, hiding by type takes the older. Showing the type again reuses
    // it and puts it in front, so its sibling index passes the second's.
    ui.HideUI(kStore);
    EXPECT_THAT(ui.uiIns_List, ElementsAre(second));
    ui.ShowUI(kStore);
    EXPECT_GT(first->object().SiblingIndex(), second->object().SiblingIndex());

    // A panel without a template gives an empty reference and one logged error.
    EXPECT_FALSE(ui.ShowUI(UIPanelEnum::UI_HintBook));
    EXPECT_THAT(Take(Happening::Error), ElementsAre("找不到这个ui资源 UI_HintBook"));
}

class CanvasPartsTest : public AppTest {
protected:
    // The argument is the inside of a JSON array, so several children can be passed, separated by
    // commas.
    static Ref<Object> OnCanvas(const std::string& children)
    {
        Build(R"({"components": {"Camera": {}}})");
        return Build(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}");
    }
};

TEST_F(CanvasPartsTest, CoinsArePaidAtOnceAndAtMostTenFly)
{
    const auto counter = OnCanvas(R"({"include": "UI/coinPanel"})")->GetInChildren<CT_CoinPanel>();
    Step();
    int updates = 0;
    bool finished = false;
    MyEvent::Instance().onUpdateCoin.Add(AppOwner(), [&] { ++updates; });

    counter->GetCoinEff(25, Vec3(3, -2, 0), {AppOwner(), [&] { finished = true; }});
    // The record has all 25 coins at once, before anything flies; the flight is for show and stops
    // at ten coins.
    EXPECT_EQ(SavedRecord().coinNum, 25);
    EXPECT_LT(Distance(Player::Find("coinObj")->Position(), Vec2(3, -2)), 0.001f);
    // At 0.4 seconds the ten are in the air and the counter hasn't been told. By 1.0 they are gone
    // and one update has been sent, not one a coin. The callback follows between 1.0 and 1.3.
    Wait(0.4f);
    EXPECT_THAT(Player::FindAll("coinObj"), SizeIs(10));
    EXPECT_EQ(updates, 0);
    Wait(0.6f);
    EXPECT_THAT(Player::FindAll("coinObj"), IsEmpty());
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(finished);
    Wait(0.3f);
    EXPECT_TRUE(finished);
}

TEST_F(CanvasPartsTest, LaterPaymentOrTheCountersEndDropsTheCallback)
{
    const auto counter = OnCanvas(R"({"include": "UI/coinPanel"})")->GetInChildren<CT_CoinPanel>();
    std::vector<int> finished;
    const auto pay = [&](int coins) {
        // coins is captured by value because the callback runs long after pay has returned.
        counter->GetCoinEff(coins, {}, {AppOwner(), [&, coins] { finished.push_back(coins); }});
    };
    pay(2);
    pay(3);
    Wait(2);
    pay(4);
    counter->object().Destroy();
    Wait(2);
    // The payment of 3 replaces the callback of 2, and destroying the counter drops that of 4. The
    // money isn't affected: 2 + 3 + 4 = 9.
    EXPECT_THAT(finished, ElementsAre(3));
    EXPECT_EQ(SavedRecord().coinNum, 9);
}

TEST_F(CanvasPartsTest, HandlerOutOfUseStillPassesTheClickOn)
{
    const Ref<Object> canvas = OnCanvas(R"(
        {"name": "behind", "components": {"RectTransform": {"size": 200}, "Image": {}, "UIHandler": {}}},
        {"name": "veilIgnoreUI", "components": {"RectTransform": {"size": 600}, "Image": {},
            "UIHandler": {"canUse": false, "isPassEventNext": true}}})");
    std::vector<std::string> clicked;
    for (const auto& handler : canvas->GetAllInChildren<UIHandler>())
        handler->onMouseClick.Add(handler,
                                  [&, handler](auto&) { clicked.push_back(handler->Name()); });

    // The veil lies in front, as the later child. It is out of use, so its own handler stays
    // silent, but it passes the click to the one behind.
    player->Tap({960, 540});
    EXPECT_THAT(clicked, ElementsAre("behind"));
    EXPECT_TRUE(DontDestory::IsPointerHitUI({960, 540}));
    // This point is 240 from the centre: on the veil, but beyond the 200-wide image. The veil
    // alone doesn't count as a hit. Passing the canvas leaves out what belongs to it, so the last
    // check finds nothing either.
    EXPECT_FALSE(DontDestory::IsPointerHitUI({1200, 540}));
    EXPECT_FALSE(DontDestory::IsPointerHitUI({960, 540}, canvas));
}

TEST_F(CanvasPartsTest, NevigateCentresAnItemAsFarAsTheEndsAllow)
{
    const auto list =
        OnCanvas(
            R"({"components": {"RectTransform": {"size": 200}, "ScrollView": {"content": "content"}},
        "children": [{"name": "content", "components": {"RectTransform": {"size": [200, 1000]}},
            "children": [{"name": "inner", "position": [0, -200]}, {"name": "top", "position": [0, 480]}]}]})")
            ->GetInChildren<ScrollView>();

    UIScrollUtil::Nevigate(list, list->Find("content/inner"));
    EXPECT_NEAR(list->Find("content/inner")->Position().y, 0, 0.001f);
    // The content reaches from -500 to 500 and the view is 200 high, so its middle can get no
    // higher than 400. An item at 480 can't be centred, and the list stops at its top end.
    UIScrollUtil::Nevigate(list, list->Find("content/top"));
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
}

} // namespace

} // namespace dewdrop
