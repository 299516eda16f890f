/*
 * Keeps a fairy's type, her skeleton graphic and the tween of her scale together on one card; the
 * picker reads the type back on confirming.
 */
#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class SkeletonGraphic;

/// One fairy on the picker.
class SF_CardItem final : public Component {
public:
    DEW_COMPONENT(Component, skGra)

    void Init(FairyType type);
    void PlayAnim(std::string_view name, bool loop);
    void ScaleTo(float scale, float seconds);

    FairyType fairyType = FairyType::none;

private:
    Ref<SkeletonGraphic> skGra;
    Tween scaleTween;
};

} // namespace dewdrop
