#pragma once

#include "play/items/Goods.h"

namespace dewdrop {

class SetClothes;

/// An outfit as a loose piece. Let go near a wearer's body, it dresses that wearer.
class UndressedClothes final : public Goods {
public:
    DEW_COMPONENT(Goods, clothesName)

    UndressedClothes();

    /// A pooled piece of that outfit in the active room.
    static Ref<UndressedClothes> Create(const std::string& outfit, Vec3 position);

    void InitAll() override;
    void Deactivate() override;
    void OnTouchDrag() override { HoverOverHandsAndBins(); }
    void ToHitAllVessel() override;

    void SetClothes(const std::string& outfit);

    std::string clothesName;

private:
    Ref<dewdrop::SetClothes> FindWearer() const;
    void Dress(dewdrop::SetClothes& wearer);
};

} // namespace dewdrop
