#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/panels/UIHandler.h"

namespace dewdrop {

class Fairy;
class InterFurniture;
class SkeletonAnimation;

/// A hatched fairy on her seat in the cabin. A tap calls the real one to the middle of the screen,
/// unless she is busy on a piece of furniture, which greys her out here.
class FC_Fairy final : public UIHandler {
public:
    DEW_COMPONENT(UIHandler)

    void Init(FairyType type);

private:
    void OnEnterFurn(Ref<Fairy> fairy, Ref<InterFurniture> furniture);
    void OnOutFurn(Ref<Fairy> fairy, Ref<InterFurniture> furniture);
    void SetCanClick(bool clickable);
    void OnClick(const PointerEvent& event);

    Ref<SkeletonAnimation> skGra;
    FairyType fairyType = FairyType::none;
    bool canClick = true;
};

} // namespace dewdrop
