#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

class SpriteRenderer;

/// An egg in the fairy room. Each tap cracks it further, and the last one starts its hatching.
class FairyEgg final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, splitSRs)

    /// The picture of that type's egg, with its pivot at the bottom.
    static Sprite SpriteOf(FairyType type);

    void Prepare() override;
    void Begin() override;
    void LateTick() override;

    /// Gives the egg its type and picture, but does not yet let it be tapped.
    void InitEggSpr(FairyType type);
    /// The same, and the egg is ready to hatch.
    void InitEggData(FairyType type);

    /// The key of the egg's entry in the saved record.
    FairyType fairyType = FairyType::none;

private:
    void EggWaggle();
    void MouseClick();
    void ShowCrack(int index);
    void CreatFairy();

    Ref<SpriteRenderer> eggSR;
    Ref<Object> shadow;
    /// The cracks, one for each tap.
    std::vector<Ref<SpriteRenderer>> splitSRs;
    Tween rotateSeq;
    int clickTimes = 0;
};

} // namespace dewdrop
