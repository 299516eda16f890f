/*
 * Runs one spin of a prize wheel from the press of the button to the payout. Show picks the badge,
 * and Spin locks the buttons and starts RandomWheel, which draws the prize first and then turns
 * the wheel until that slot stands at angle zero. ShowReardPanel keeps the amount in getCoinNum,
 * and Collect hides the panel and hands that amount to the coin counter. Hide puts the wheel, the
 * pointer and the buttons back, so it has to run between two spins.
 */
#include "services/coins/UI_WheelCoinPanel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/panels/GameUI.h"
#include "foundation/panels/UIHandler.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/coins/WheelCoinBtn.h"

namespace dewdrop {

namespace {

constexpr float kFullTurn = 360;
constexpr float kTurnsBeforePrize = 3;
constexpr float kRestSeconds = 0.5f;
constexpr float kAdmireSeconds = 1;
constexpr float kCoinFlightSeconds = 0.5f;
constexpr float kAfterCoinsSeconds = 1;
/// How far a passing peg bends the pointer, and through what part of a slot it does so.
constexpr float kFlickDegrees = 22;
// Measured on each side of a peg, in slots: the pointer starts to bend 0.2 of a slot before the
// peg and is upright again 0.2 after it.
constexpr float kFlickShare = 0.2f;
const Color kCostOutline{0.55f, 0.537f, 0, 1};

// Brings an angle into the range from 0 up to, but not including, 360. Rounding down makes this
// work for negative angles too: -45 gives -45 + 360 = 315, and 450 gives 90.
float WithinOneTurn(float degrees)
{
    return degrees - kFullTurn * std::floor(degrees / kFullTurn);
}

} // namespace

DEW_REGISTER(CT_WheelCornerItem)
DEW_REGISTER(UI_WheelCoinPanel)

void UI_WheelCoinPanel::Init()
{
    using FindHelper::FindChild;
    Base::Init();
    pointerTf = FindChild(panelTf, "pointerTf");
    wheelTf = FindChild(panelTf, "wheelTf");
    doRotateBtn = FindChild<Button>(panelTf, "doRotateBtn");
    closeBtn = FindChild<Button>(panelTf, "closeBtn");
    cost_free = FindChild(doRotateBtn, "free");
    cost_coin = FindChild(doRotateBtn, "coin");
    costCoinText = FindChild<Text>(cost_coin, "costCoinText");
    cornerItems = wheelTf->GetAllInChildren<CT_WheelCornerItem>();
    rewardSeedPanel = Find("rewardSeedPanel");
    getCoinText = FindChild<Text>(rewardSeedPanel, "getCoinText");
    continueRewardBtn = FindChild<UIHandler>(rewardSeedPanel, "continueRewardBtn");
    FindChild<Text>(rewardSeedPanel, "titleText")->text = "Get your reward!";

    doRotateBtn->onClick.Add(this, &UI_WheelCoinPanel::Spin);
    closeBtn->onClick.Add(this, [this] { GameUI::Instance().HideUI(this); });
    continueRewardBtn->onMouseDown.Add(this, [this](const PointerEvent&) { Collect(); });
    MyEvent::Instance().onUpdateCoin.Add(this, &UI_WheelCoinPanel::UpdateCoin);
}

void UI_WheelCoinPanel::Show(const PanelArgs& args)
{
    Base::Show(args);
    // Settled once per opening. Spin goes by this stored value and does not ask again.
    wheelCostType = WheelCoinBtn::HasFreeSpin() ? CostType::free : CostType::coin;
    cost_free->SetActive(wheelCostType == CostType::free);
    cost_coin->SetActive(wheelCostType == CostType::coin);
    UpdateCoin();
}

void UI_WheelCoinPanel::Hide()
{
    Base::Hide();
    // The tween has to stop before the wheel is set back, or it would go on turning it. The next
    // spin turns the wheel by a relative angle and so relies on a start at 0.
    wheelRotateTween.Kill();
    wheelTf->SetLocalRotation(0);
    FlickPointer(0);
    rewardSeedPanel->SetActive(false);
    cost_free->SetActive(false);
    cost_coin->SetActive(false);
    wheelCostType = CostType::free;
    // The one place that unlocks the buttons after Spin has locked them, which is what limits an
    // opening to one spin.
    SetButtonsLive(true);
}

void UI_WheelCoinPanel::UpdateCoin()
{
    costCoinText->outlineColor = kCostOutline;
}

void UI_WheelCoinPanel::SetButtonsLive(bool live)
{
    doRotateBtn->interactable = live;
    closeBtn->interactable = live;
}

void UI_WheelCoinPanel::Spin()
{
    // Comes before the lock and the day's entry, so a wheel without slots keeps its buttons live
    // and uses up no free spin. PrizeFor also needs at least one slot.
    if (cornerItems.empty())
        return;
    SetButtonsLive(false);
    if (wheelCostType == CostType::free) {
        // Entered as the spin starts, not when the prize is collected. From here on HasFreeSpin is
        // false for today.
        SavedRecord().getWheelCoinDays.push_back(DateTime::Now().Date());
        if (const Ref<Object> hint = GameUI::Instance().wheelCoinBtn->freeHintTf)
            hint->SetActive(false);
    }
    StartRoutine(RandomWheel());
}

Routine UI_WheelCoinPanel::RandomWheel()
{
    AudioManager::Instance().PlaySound(SoundType::wheelCoinDoRotate);
    // The result is fixed before the wheel moves; the turn only acts it out.
    const Ref<CT_WheelCornerItem> prize = PrizeFor(cornerItems, Random::Range(0.f, 1.f));
    // Turning back by the slot's own angle brings it to zero, and the whole turns before that do
    // not change where it stops. A slot at 90 gives 3 * 360 + 90 = 1170 degrees, which takes 11.7
    // seconds at a rotateSpeed of 100.
    const float turn =
        kTurnsBeforePrize * kFullTurn + WithinOneTurn(prize->object().LocalRotation());
    wheelRotateTween = Tween::RotateBy(wheelTf, -turn, turn / rotateSpeed).OnUpdate(this, [this] {
        FlickPointer(-wheelTf->LocalRotation());
    });
    co_await wheelRotateTween;
    co_await Seconds(kRestSeconds);
    AudioManager::Instance().PlaySound(SoundType::congratsReward);
    co_await ShowReardPanel(prize);
}

void UI_WheelCoinPanel::FlickPointer(float turned)
{
    // The pegs stand halfway between the slots.
    const float slots = turned / kFullTurn * static_cast<float>(cornerItems.size());
    const float fromPeg = std::abs(slots - std::floor(slots) - 0.5f);
    pointerTf->SetLocalRotation(kFlickDegrees * Clamp01(1 - fromPeg / kFlickShare));
}

Routine UI_WheelCoinPanel::ShowReardPanel(Ref<CT_WheelCornerItem> slot)
{
    getCoinNum = slot->rewardCoin;
    getCoinText->text = std::to_string(getCoinNum);
    rewardSeedPanel->SetActive(true);
    // The button is held back while the prize is first shown, so that a hasty tap does not close
    // the panel at once.
    continueRewardBtn->canUse = false;
    co_await Seconds(kAdmireSeconds);
    continueRewardBtn->canUse = true;
}

void UI_WheelCoinPanel::Collect()
{
    // Hide leaves getCoinNum alone, so the amount can still be read once the panel is hidden.
    GameUI::Instance().HideUI(this);
    GameUI::Instance().coinPanel->GetCoinEff(getCoinNum);
}

Routine UI_WheelCoinPanel::GetCoinAnim(int count)
{
    const Ref<CT_CoinPanel> counter = GameUI::Instance().coinPanel;
    const Vec3 start = rewardSeedPanel->Position();
    // The coins become children of the counter, so their goal is worked out in its local space.
    const Vec2 end = counter->object().WorldToLocal(counter->coinEndPoint->Position());
    for (int i = 0; i < count; ++i) {
        const Ref<Object> coin = coinObj.Instantiate(start, 0, ObjectOf(counter));
        coin->SetActive(true);
        // The counter owns this callback and nothing in it refers to the panel. Each coin is
        // counted as it lands and then removed.
        Tween::LocalMove(coin, end, kCoinFlightSeconds).OnComplete(counter, [counter, coin] {
            counter->CollectACoin();
            coin->Destroy();
        });
        co_await NextFrame();
    }
    // Longer than the 0.5 seconds of a flight, so the last coin has time to land before the
    // routine ends.
    co_await Seconds(kAfterCoinsSeconds);
}

// Takes the slots by value, because it sorts them and the caller's order must stay. With
// thresholds 0.2, 0.5 and 1, a draw of 0.3 or of exactly 0.5 wins the second slot, whose chance is
// thus 0.5 - 0.2 = 0.3. If the highest threshold were 0.9, a draw of 0.95 would fall back to the
// first. The list must not be empty.
Ref<CT_WheelCornerItem> UI_WheelCoinPanel::PrizeFor(std::vector<Ref<CT_WheelCornerItem>> slots,
                                                    float draw)
{
    const auto threshold = [](const Ref<CT_WheelCornerItem>& slot) { return slot->probability; };
    std::ranges::sort(slots, {}, threshold);
    const auto reached = std::ranges::lower_bound(slots, draw, {}, threshold);
    return reached == slots.end() ? slots.front() : *reached;
}

// Compares x and y only, so depth plays no part. Gives null when the wheel has no slots.
Ref<CT_WheelCornerItem> UI_WheelCoinPanel::FindNearCorner() const
{
    const auto nearest = std::ranges::min_element(cornerItems, {}, [this](const auto& slot) {
        return glm::distance(Vec2(slot->object().Position()), Vec2(pointerTf->Position()));
    });
    return nearest == cornerItems.end() ? nullptr : *nearest;
}

} // namespace dewdrop
