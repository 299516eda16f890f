/*
 * Follows coins from the wheel and the video ladder into the saved record. The tests compare the
 * save before and after each payment, so a reward that is shown but not yet paid, or a video
 * closed early, must leave the count alone. Others check the caps on counts across a restart and
 * the rule that turns a drawn number into a prize.
 */
#include "foundation/panels/GameUI.h"
#include "journeys/Journey.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/coins/UI_WheelCoinPanel.h"

namespace dewdrop {

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

using CoinRewardsJourney = Journey;

std::string TextOf(Ref<Object> object)
{
    return object->Get<Text>()->text;
}

TEST_F(CoinRewardsJourney, WheelPaysThePrizeUnderThePointerAndMarksOneSpinADay)
{
    Play(Records::TutorialDone());
    // One complete spin, from opening the panel to the payment. `badge` names the mark that must
    // be showing: "free" for the day's first spin, "coin" for the next.
    const auto spin = [&](std::string_view badge) {
        const int before = SavedRecord().coinNum;
        TapAndSettle("wheelCoinBtn");
        const auto panel = FindInScene<UI_WheelCoinPanel>();
        EXPECT_TRUE(panel->object().FindDeep(badge)->ActiveSelf());
        Shot("wheel");
        Tap("doRotateBtn");
        // Closing while the wheel turns must not cost the child the prize, which is awaited right
        // after.
        Tap(panel->Find("panel/closeBtn"));
        Await("rewardSeedPanel");
        const Ref<CT_WheelCornerItem> prize = panel->FindNearCorner();
        // Whole turns drop out of the remainder: 720.05 gives 0.05 and 359.95 gives -0.05, so both
        // count as upright.
        EXPECT_NEAR(std::remainder(prize->object().Rotation(), 360), 0, 0.1);
        EXPECT_EQ(TextOf(Await("getCoinText")), std::to_string(prize->rewardCoin));

        // A tap as soon as the prize appears pays nothing; the same button pays after 1.2 seconds.
        Tap("continueRewardBtn");
        EXPECT_EQ(SavedRecord().coinNum, before);
        Wait(1.2f);
        Shot("wheel-prize");
        Tap("continueRewardBtn");
        EXPECT_EQ(SavedRecord().coinNum, before + prize->rewardCoin);
        EXPECT_FALSE(Player::Find("UI_WheelCoinPanel") || Player::Find("freeHint"));
    };

    EXPECT_TRUE(Player::Find("freeHint"));
    spin("free");
    spin("coin");
    EXPECT_THAT(SavedRecord().getWheelCoinDays, SizeIs(1));
    // A day later the free spin is back, and a second day joins the list. The paid spin added
    // none.
    player->GetHost().MoveClock(std::chrono::hours(24));
    spin("free");
    EXPECT_THAT(SavedRecord().getWheelCoinDays, SizeIs(2));
}

TEST_F(CoinRewardsJourney, CountsAtTheirCapStayThereAndTheNextStartFindsTheSaveWhole)
{
    MyDataInfo record = Records::TutorialDone();
    // Starting at the cap, any prize would push the count over it.
    record.coinNum = MyDataInfo::kLargestCount;
    record.openGameTimes = MyDataInfo::kLargestCount;
    record.GetInRoom = MyDataInfo::kLargestCount;
    Play(record);
    TapAndSettle("wheelCoinBtn");
    Tap("doRotateBtn");
    Await("rewardSeedPanel");
    Wait(1.2f);
    Tap("continueRewardBtn");
    EXPECT_EQ(SavedRecord().coinNum, MyDataInfo::kLargestCount);
    player->Background();

    // Starts again from what was stored, so the values below have been through writing and
    // reading.
    Restart();
    const MyDataInfo& read = SavedRecord();
    EXPECT_EQ(read.coinNum, MyDataInfo::kLargestCount);
    EXPECT_EQ(read.openGameTimes, MyDataInfo::kLargestCount);
    EXPECT_EQ(read.GetInRoom, MyDataInfo::kLargestCount);
    EXPECT_THAT(Take(Happening::Error), IsEmpty());
    EXPECT_FALSE(Storage::Exists("prefs/data.damaged-1"));
}

TEST_F(CoinRewardsJourney, DrawWinsTheLowestSlotThatReachesIt)
{
    const auto slots = Build(R"({"children": [
        {"components": {"CT_WheelCornerItem": {"rewardCoin": 60, "probability": 0.6}}},
        {"components": {"CT_WheelCornerItem": {"rewardCoin": 30, "probability": 0.3}}}]})")
                           ->GetAllInChildren<CT_WheelCornerItem>();
    // A draw equal to a slot's probability still wins it: 0.3 gives 30, while 0.30001 passes on to
    // 60. A draw of 0.7 lies above both slots and comes to 30.
    for (const auto& [draw, coins] :
         {std::pair(0.f, 30), {0.3f, 30}, {0.30001f, 60}, {0.6f, 60}, {0.7f, 30}})
        EXPECT_EQ(UI_WheelCoinPanel::PrizeFor(slots, draw)->rewardCoin, coins) << draw;
}

TEST_F(CoinRewardsJourney, LadderPaysForWholeVideosAndStartsAgainAfterTheEighth)
{
    MyDataInfo record = Records::TutorialDone();
    // Six videos already watched give six checks, and two more reach the eighth.
    record.coinAdWatchTimes = 6;
    Play(record);
    const int before = SavedRecord().coinNum;

    TapAndSettle("getCoinRecBtn");
    Shot("ladder");
    EXPECT_THAT(Player::FindAll("check"), SizeIs(6));
    EXPECT_EQ(TextOf(Await("tier7")->Find("adText")), "6/7");
    EXPECT_NEAR(player->PointOn(Await("tier6")).y, player->PointOn(Await("Scroll View")).y, 2);
    TapAndSettle("confirmBtn");
    Wait(3);
    Shot("video");
    // Closes the video early, after three seconds. The next tap on the button must not open
    // another at once, and neither coins nor the count may change.
    Tap(Await("SystemVideo")->Find("closeBtn"));
    TapAndSettle("confirmBtn");
    EXPECT_FALSE(Player::Find("SystemVideo"));
    TapAndSettle("closeBtn");
    EXPECT_EQ(SavedRecord().coinNum, before);
    EXPECT_EQ(SavedRecord().coinAdWatchTimes, 6);

    for (int video = 0; video < 2; ++video) {
        TapAndSettle("getCoinRecBtn");
        Tap("confirmBtn");
        // The reward is over once no panel is left in the list; only then can the next round tap
        // the button.
        Await([] { return GameUI::Instance().uiIns_List.empty(); }, "the reward");
    }
    EXPECT_EQ(SavedRecord().coinNum, before + 70 + 100);
    EXPECT_THAT(Take(Happening::Analytics), Contains("惊喜冲刺领取8次的人数"));
    TapAndSettle("getCoinRecBtn");
    EXPECT_FALSE(Player::Find("check"));
    EXPECT_EQ(Await("progressImg")->Get<Image>()->fillAmount, 0);
}

} // namespace

} // namespace dewdrop
