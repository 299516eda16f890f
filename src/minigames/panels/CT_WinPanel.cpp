/*
 * Shows a won run's coins and pays them through the coin counter when a button is tapped. Show
 * stores the amount, the counter and the final callback, which GetCoin then uses, so Show has to
 * come first. GetCoinAnim is a separate display that only raises onAddACoin for each coin that
 * lands.
 */
#include "minigames/panels/CT_WinPanel.h"

#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/panels/UIHandler.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Button.h"

namespace dewdrop {

namespace {
constexpr float kFlightSeconds = 0.5f;
constexpr float kLingerSeconds = 1;
} // namespace

DEW_REGISTER(CT_WinPanel)
DEW_REGISTER(Ju_WinPanel)

void CT_WinPanel::Prepare()
{
    SetUp({.title = "Well Done！", .bigButton = "Double", .plainButton = "Accept"});
    coinSpawnPoint = FindHelper::FindChild(this, "coinSpawnPoint");
    doubleBtn->onClick.Add(this, [this] {
        onGetDouble();
        GetCoin(true);
    });
    acceptBtn->onMouseClick.Add(this, [this](const PointerEvent&) {
        onGetAccept();
        GetCoin(false);
    });
}

void CT_WinPanel::Show(int coins, int score, int maxScore, Ref<CT_CoinPanel> counter,
                       CallBack<bool> onFinished)
{
    coinNum = coins;
    coinPanel = counter;
    onRewardFin = std::move(onFinished);
    PopIn(coins, score, maxScore);
    EnableButtons(true);
}

// With 15 coins, Accept sends 15 to the counter and Double sends 30. The buttons go off first so
// that a second tap can't pay again, and stay off until the next Show.
void CT_WinPanel::GetCoin(bool isDouble)
{
    EnableButtons(false);
    coinPanel->GetCoinEff(isDouble ? 2 * coinNum : coinNum, {},
                          {this, [this, isDouble] { onRewardFin(isDouble); }});
}

Routine CT_WinPanel::GetCoinAnim(int getCoinNum)
{
    // LocalMove works in local coordinates, so the target's world position is converted before the
    // flights start.
    const Vec2 end = object().WorldToLocal(coinMoveTarPoint->Position());
    for (int i = 0; i < getCoinNum; ++i) {
        const Ref<Object> coin = coinObj.Instantiate(coinSpawnPoint->Position(), 0, object());
        coin->SetActive(true);
        Tween::LocalMove(coin, end, kFlightSeconds).OnComplete(this, [this, coin] {
            onAddACoin();
            coin->Destroy();
        });
        co_await NextFrame();
    }
    // The last coin needs 0.5 seconds to land and this wait takes 1, so the routine outlasts its
    // flights.
    co_await Seconds(kLingerSeconds);
}

void CT_WinPanel::EnableButtons(bool enable)
{
    doubleBtn->interactable = enable;
    acceptBtn->canUse = enable;
}

} // namespace dewdrop
