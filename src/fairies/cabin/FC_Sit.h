#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/scene/Component.h"

namespace dewdrop {

class Button;
class HintBubble_combin_ui;
class UI_FairyCabin;

/// A seat of the fairy cabin: the fairy if she has hatched, and else her egg, perhaps under a lock.
class FC_Sit final : public Component {
public:
    DEW_COMPONENT(Component)

    void Init(Ref<UI_FairyCabin> owner, FairyType type);

    FairyType fairyType = FairyType::none;

private:
    void SetData();
    void EggBtnClick();

    Ref<UI_FairyCabin> cabin;
    Ref<Button> eggBtn;
    /// Made at the first tap on the egg.
    Ref<HintBubble_combin_ui> hintBubble;
};

} // namespace dewdrop
