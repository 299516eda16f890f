#pragma once

#include "minigames/jump/StairsLayout.h"
#include "platform/scene/Component.h"

namespace dewdrop {

class Ju_Coin;
class Ju_Player;

/// One stair of the tower. One that is not strong starts to crumble when it is landed on.
class Ju_Stair final : public Component {
public:
    DEW_COMPONENT(Component)

    void SetStairProp(Int2 pos, const StairItemDetail& detail);
    void PlayerStand(Ref<Ju_Player> player);
    void PlayerJumpOut() { tarPlayer = nullptr; }
    void OnStairBreak();

    void Prepare() override;

    Int2 mPos;
    Ref<Object> standPoint;

private:
    StairItemDetail stairDetail;
    Ref<Object> strongStair, unStrongStair;
    /// Whoever stands on it.
    Ref<Ju_Player> tarPlayer;
    Ref<Ju_Coin> stairCoin;
};

} // namespace dewdrop
