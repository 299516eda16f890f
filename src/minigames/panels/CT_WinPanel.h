#pragma once

#include "minigames/panels/ResultPanel.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class CT_CoinPanel;

/// Ends a won run: pays its coins once more (Accept) or twice more (Double).
class CT_WinPanel : public ResultPanel {
public:
    DEW_COMPONENT(ResultPanel, coinObj, coinMoveTarPoint)

    /// `onFinished` is told whether the coins were doubled, once they have flown into `counter`.
    void Show(int coins, int score, int maxScore, Ref<CT_CoinPanel> counter,
              CallBack<bool> onFinished);
    void GetCoin(bool isDouble);
    /// Flies that many coins across the panel, one a frame, without paying them.
    Routine GetCoinAnim(int getCoinNum);

    void Prepare() override;

    /// Before a doubled payment, and before a plain one.
    Event<> onGetDouble, onGetAccept;
    /// As each coin of `GetCoinAnim` lands.
    Event<> onAddACoin;

private:
    void EnableButtons(bool enable);

    Template coinObj;
    Ref<Object> coinSpawnPoint, coinMoveTarPoint;
    int coinNum = 0;
    Ref<CT_CoinPanel> coinPanel;
    CallBack<bool> onRewardFin;
};

/// The jump game's win panel.
class Ju_WinPanel final : public CT_WinPanel {
public:
    DEW_COMPONENT(CT_WinPanel)
};

} // namespace dewdrop
