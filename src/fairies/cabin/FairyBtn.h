#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class FB_HintBubble;

/// The HUD button that opens the fairy cabin. Its bubble shows the next egg to be had there.
class FairyBtn final : public Component {
public:
    DEW_COMPONENT(Component)

    void Begin() override;

private:
    void DecShowHintBubble();
    void OnClick();

    Ref<FB_HintBubble> hintBubble;
};

} // namespace dewdrop
