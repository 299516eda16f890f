#pragma once

#include "foundation/panels/UIHandler.h"
#include "platform/render/Sprite.h"

namespace dewdrop {

class Image;

/// One picture of the search game. The field resolves its taps.
class ST_StuffItem final : public UIHandler {
public:
    DEW_COMPONENT(UIHandler)

    /// Shows that picture, turned any way round.
    void InitData(int index, Sprite sprite);
    Sprite Picture() const;
    /// Whether a point of the field is on it, as if it were upright and of its natural size.
    bool Covers(Vec2 fieldPoint) const;
    /// Shrinks away, and goes back to the pool.
    void Vanish();

    void Prepare() override;

    /// Its place in the field's list of pictures.
    int idIndex = 0;

private:
    Ref<Image> image;
};

} // namespace dewdrop
