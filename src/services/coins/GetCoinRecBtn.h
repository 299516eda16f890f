#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// The HUD button that opens the video-for-coins ladder.
class GetCoinRecBtn final : public Component {
public:
    DEW_COMPONENT(Component)

    void ShowHideBtn(bool isShow) { SetActive(isShow); }

    void Begin() override;
};

} // namespace dewdrop
