#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

class MyCollButton;
class Vessel;

/// A tap that is turned on and off by the button beside it, and fills a pool while it runs.
class WaterPool final : public Component {
public:
    DEW_COMPONENT(Component, water, pool, isOpenWater)

    void Begin() override;
    void Activate() override;

private:
    void Turn();
    void Fill();
    void Drain();

    /// The stream, which grows downwards, and the pool, which is placed at its smallest.
    Ref<Object> water, pool;
    bool isOpenWater = false;

    Vec2 startPoolScale{1};
    Tween pool_Tween, water_Tween;
    int audioId = -1;
};

/// A tub that foams and showers whatever is put into it. Its shower head is a switch too.
class BathTub final : public Component {
public:
    DEW_COMPONENT(Component, bubble_Part, water_Part, vessel, pentou)

    void Prepare() override;
    void Activate() override;
    void Begin() override;

    void OpenCloseWater(bool isOpen);

private:
    void SetBathing(bool bathing);

    /// By default the descendants "Bubble" and "Waterdrops".
    Ref<Object> bubble_Part, water_Part;
    Ref<Vessel> vessel;
    /// The shower head.
    Ref<MyCollButton> pentou;
    int audioId = -1;
};

} // namespace dewdrop
