#pragma once

#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class BoxCollider;
class Image;

DEW_ENUM(StuffType, food, coin, rock)

/// One picture of a thing that can fall.
struct StuffConfig {
    StuffType stuffType = StuffType::food;
    Sprite spr;

    DEW_RECORD(stuffType, spr)
};

/// A thing falling in the catch game.
class CT_StuffItem final : public Component {
public:
    DEW_COMPONENT(Component)

    /// Takes that look and kind, and starts to fall.
    void InitStuff(const StuffConfig& stuffConfig);
    void Fall();
    /// Pays the coin that this is, and vanishes.
    void MoveToCoinPanel();
    void ResetStuff();
    Rect Bounds() const;

    void Prepare() override;

    StuffType stuffType = StuffType::food;

private:
    void Vanish();

    Ref<BoxCollider> coll;
    Ref<Image> image;
    Tween moveYTween;
};

} // namespace dewdrop
