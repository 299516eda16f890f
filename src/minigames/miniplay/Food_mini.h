#pragma once

#include "minigames/miniplay/MiniPiece.h"
#include "play/food/Food.h"

namespace dewdrop {

/// A food of a miniature play set.
class Food_mini final : public MiniPiece<Food> {
public:
    DEW_COMPONENT(MiniPiece<Food>)

    Food_mini();
};

} // namespace dewdrop
