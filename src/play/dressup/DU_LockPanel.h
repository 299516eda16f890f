#pragma once

#include "foundation/config/ConfigModels.h"
#include "platform/scene/Component.h"

namespace dewdrop {

class Text;
class UIHandler;

/// The lock over a thumbnail. Only a coin lock shows; it names a price, but opens for nothing.
class DU_LockPanel final : public Component {
public:
    DEW_COMPONENT(Component)

    void Prepare() override;
    void InitLock(ClothesPartType part, const ClothesLockDetail& lock);

    ClothesLockDetail lockDetail;

private:
    void UpdateCoin();
    void CoinBtnClick();

    ClothesPartType partType = ClothesPartType::hat;
    Ref<UIHandler> coinUIHandle;
    Ref<Text> needCoinText;
};

} // namespace dewdrop
