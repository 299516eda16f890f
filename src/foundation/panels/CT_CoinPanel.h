#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace dewdrop {

class Text;

/// A coin counter: pays coins into the saved balance, and is where their pictures fly to.
class CT_CoinPanel final : public Component {
public:
    DEW_COMPONENT(Component)

    /// Adds the coins at once, and lets up to ten fly in from `creatPos` or the canvas's middle.
    /// A further call before `onAnimFin` has run drops that callback.
    void GetCoinEff(int getCoinNum, std::optional<Vec3> creatPos = {}, CallBack<> onAnimFin = {});
    /// Adds one coin, without sound or flight.
    void CollectACoin();
    void UpdateCoin();
    /// Shows the mark for unlimited coins in place of the number.
    void ShowUnlimitedCoins();

    void Prepare() override;
    void Begin() override;

    /// Where flying coins land.
    Ref<Object> coinEndPoint;

private:
    Routine FlyCoins(int count, Vec3 from, CallBack<> onAnimFin);
    void LaunchCoin(Vec3 from, bool isLast);

    Ref<Text> coinText;
    Ref<Object> addCoinBtn;
    Ref<Object> infinityCoinTf;
    Ref<Object> coinObj;
    RoutineHandle getCoinCoro;
};

} // namespace dewdrop
