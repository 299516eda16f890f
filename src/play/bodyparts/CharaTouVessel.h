#pragma once

#include "play/bodyparts/CharaVessel.h"
#include "play/wear/TouShi.h"

namespace dewdrop {

/// The head (tou). It wears one item of each type of head wear; any other item counts as a hat.
/// Its origin is the crown of the head, and its child "GlassesPos" lies between the eyes.
class CharaTouVessel final : public CharaVessel {
public:
    DEW_COMPONENT(CharaVessel)

    /// How far in front of the head an item is worn.
    struct Layer {
        int order;
        float depth;
    };

    CharaTouVessel();

    void Begin() override;
    bool CanInVessel(Ref<Goods> item) override;
    void PutInVessel(Ref<Goods> item) override { InVessel(item); }
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;
    Ref<Object> HitPointTf() override { return HitPointNamed("HitTouPoint"); }

    /// The types that are being worn.
    std::vector<TouShiType> wearTouShiType() const;
    Ref<Object> glassesPoint() const { return Find("GlassesPos"); }

private:
    void InVesselAt(Ref<Goods> item, Vec3 dropPos) override;

    bool IsInReach(const Goods& item);
    /// The worn items that have a type in common with `item`.
    std::vector<Ref<Goods>> RivalsOf(Ref<Goods> item) const;
    void PlaceOnTop(Goods& item, Layer layer, Vec3 point);
    void PlaceAtEyes(Goods& item, Layer layer) const;
    void PutSthInHead(Ref<Goods> item);
    void PutSthOutHead(Ref<Goods> item);
};

} // namespace dewdrop
