#pragma once

#include "play/touch/TouchItem.h"

namespace dewdrop {

class SetClothes;
class UndressedClothes;

/// What hangers and mannequins share: a touch takes their outfit off as a loose piece.
class ClothesGiver : public TouchItem {
public:
    DEW_COMPONENT(TouchItem)

    /// It keeps its finger from the camera pan, but never follows it.
    ClothesGiver() { canMove = true; }

    void Prepare() override;
    void DragMove() override {}

protected:
    /// The piece is ready, and about to be given the finger.
    virtual void PieceTaken() {}

    Ref<SetClothes> setclothes;

private:
    Routine GivePiece();
};

/// A hanger. It keeps its outfit, however many pieces it gives.
class WardrobeClothes final : public ClothesGiver {
public:
    DEW_COMPONENT(ClothesGiver)

    void Prepare() override;
};

/// A mannequin. It gives its only outfit away, and stands bare until it is dressed again.
class WardrobeClothes_CharacterLike final : public ClothesGiver {
public:
    DEW_COMPONENT(ClothesGiver)

    void Prepare() override;
    void SetCanDrag(bool canDrag) override;

private:
    void PieceTaken() override;
};

} // namespace dewdrop
