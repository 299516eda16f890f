#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// An effect that ends itself some time after it was switched on.
class Effect final : public Component {
public:
    DEW_COMPONENT(Component, destroyType, delayTime)
    DEW_NESTED_ENUM(DestroyType, gameobjectPoolCollect, destroy, justHide)

    void Activate() override { DelayDestroy(destroyType, delayTime); }
    void Deactivate() override;

    /// Replaces the pending end. The time runs on while the effect's room is hidden.
    void DelayDestroy(DestroyType type, float delay);

    DestroyType destroyType = DestroyType::gameobjectPoolCollect;
    float delayTime = 1;
    /// Raised just before the end. Its listeners last for one use of the effect.
    Event<> onCollect;

private:
    Routine EndAfter(DestroyType type, float delay);

    RoutineHandle pendingEnd;
};

} // namespace dewdrop
