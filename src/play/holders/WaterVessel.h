#pragma once

#include "platform/render/WaterLook.h"
#include "play/bodyparts/CharaInterfaces.h"
#include "play/holders/Vessel.h"
#include "play/items/Goods.h"

namespace dewdrop {

/// A body of water. What is dropped in sinks to a depth that suits it, and is tinted below the
/// water line.
class WaterVessel : public Vessel, public ICharaVessel_LoadScene {
public:
    DEW_COMPONENT(Vessel, waterDeep, maskColor, blendAlpha)

    WaterVessel() { putInEase.reset(); }

    /// Gives an item, and all that it carries, the water look with its line at a world height.
    static void SetWaterMat(Ref<IInWaterGoods> item, Color maskColor, float blendAlpha,
                            float waterPosY);
    static void SetWaterMat(Ref<IInWaterGoods> item, WaterLook look);
    static void SetDefMat(Ref<IInWaterGoods> item);

    void Begin() override;
    /// What starts in the water starts afloat.
    bool InitInVessel(Ref<Goods> item) override;
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;
    void BackBan(Ref<Goods> chara) override { SetDefMat(chara); }
    void BackScene(Ref<Goods> chara) override;
    /// Sinks an item that has reached the surface, and lets a light one bob.
    virtual void InWaterGoodsMove(Ref<Goods> item, Vec3 endLocalPos);

    float waterDeep = 0.8f;
    Color maskColor;
    float blendAlpha = 0.5f;
    GoodsEvent onInWater;

private:
    Routine SplashAfterSettling();
};

} // namespace dewdrop
