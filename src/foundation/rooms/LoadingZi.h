#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace dewdrop {

/// The loading overlay's caption: one of several, picked anew at each showing.
class LoadingZi final : public Component {
public:
    DEW_COMPONENT(Component, hint_en)

    void Activate() override;

private:
    std::vector<Sprite> hint_en;
};

} // namespace dewdrop
