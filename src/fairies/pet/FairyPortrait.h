#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/scene/Component.h"

namespace dewdrop {

/// Makes its object's fairy skeleton a fairy of one type in her default clothes, as a part of a
/// picture rather than the player's pet.
class FairyPortrait final : public Component {
public:
    DEW_COMPONENT(Component, fairyType)

    void Prepare() override;

private:
    FairyType fairyType = FairyType::a1;
};

} // namespace dewdrop
