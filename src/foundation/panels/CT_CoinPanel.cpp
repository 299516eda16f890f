/*
 * Pays coins into the saved balance first and animates them afterwards, so the payment does not
 * depend on the flight. `GetCoinEff` replaces the running `FlyCoins` routine, which launches one
 * coin a frame, and the landing of the last coin raises `onUpdateCoin`, the event through which
 * this panel also hears of changes made elsewhere.
 */
#include "foundation/panels/CT_CoinPanel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace dewdrop {

namespace {
constexpr int kMostFlyingCoins = 10;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLingerSeconds = 1;
} // namespace

DEW_REGISTER(CT_CoinPanel)

void CT_CoinPanel::Prepare()
{
    using FindHelper::FindChild;
    coinEndPoint = FindChild(this, "coinEndPoint");
    coinText = FindChild<Text>(this, "coinText");
    addCoinBtn = FindChild(this, "addCoinBtn");
    infinityCoinTf = FindChild(this, "infinityCoin");
    coinObj = FindChild(this, "coinObj");
}

void CT_CoinPanel::Begin()
{
    MyEvent::Instance().onUpdateCoin.Add(this, &CT_CoinPanel::UpdateCoin);
    UpdateCoin();
    ShowUnlimitedCoins();
}

void CT_CoinPanel::ShowUnlimitedCoins()
{
    infinityCoinTf->SetActive(true);
    coinText->SetActive(false);
    addCoinBtn->SetActive(false);
}

void CT_CoinPanel::UpdateCoin()
{
    if (coinText)
        coinText->text = std::to_string(SavedRecord().coinNum);
}

void CT_CoinPanel::CollectACoin()
{
    MyDataInfo::Add(SavedRecord().coinNum);
    MyEvent::Instance().onUpdateCoin();
}

void CT_CoinPanel::GetCoinEff(int getCoinNum, std::optional<Vec3> creatPos, CallBack<> onAnimFin)
{
    AudioManager::Instance().PlaySound(SoundType::coinBuy);
    MyDataInfo::Add(SavedRecord().coinNum, getCoinNum);

    // Without a canvas above it, the panel's own position is the default start.
    const Ref<Canvas> canvas = GetInParent<Canvas>();
    const Vec2 middle = (canvas ? canvas->object() : object()).Position();
    // Stopping the old routine also drops the coins that it has not launched yet.
    getCoinCoro.Stop();
    getCoinCoro = RoutineUtils::StartRoutine_z(FlyCoins(std::min(getCoinNum, kMostFlyingCoins),
                                                        creatPos.value_or(Vec3(middle, 0)),
                                                        std::move(onAnimFin)));
}

Routine CT_CoinPanel::FlyCoins(int count, Vec3 from, CallBack<> onAnimFin)
{
    // Paying 25 launches 10 pictures over 10 frames; a count of 0 goes straight to the linger.
    for (int i = 0; i < count; ++i) {
        LaunchCoin(from, i == count - 1);
        co_await NextFrame();
    }
    // Longer than a flight, so the last coin can land before the callback runs.
    co_await Seconds(kLingerSeconds);
    onAnimFin();
}

void CT_CoinPanel::LaunchCoin(Vec3 from, bool isLast)
{
    // Coins become children of this object, so `coinEndPoint` must be a direct child too for its
    // local position to be the right goal.
    const Ref<Object> coin = Template(coinObj).Instantiate(from, 0, object());
    coin->SetActive(true);
    Tween::LocalMove(coin, coinEndPoint->LocalPosition(), kFlightSeconds)
        .OnComplete(this, [this, coin, isLast] {
            coin->Destroy();
            if (!isLast)
                return;
            UpdateCoin();
            MyEvent::Instance().onUpdateCoin();
        });
}

} // namespace dewdrop
