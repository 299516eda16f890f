#pragma once

#include "house/acts/FurnitureAct.h"

namespace dewdrop {

class SkeletonAnimation;

/// The kennel, where a fairy plays one of four games with the pet.
class Furn_PetHouse final : public FurnitureAct {
public:
    DEW_COMPONENT(FurnitureAct, petSkAnim, jumpLocalPosX)

    void Begin() override;

private:
    enum class Game { Cheer, Jump, Stroke, Feed };

    /// Draws the next game ahead of time, because it decides where the fairy will stand.
    void RandomActIndex();
    Routine DoAction(Ref<Fairy> fairy) override;
    Routine Frolic(Ref<Fairy> fairy, std::string_view animation, SoundType sound);
    Routine feedAnim(Ref<Fairy> fairy);
    void Rest(Ref<Goods> outGoods) override;

    Ref<SkeletonAnimation> petSkAnim;
    /// Where she stands for the games that need room.
    float jumpLocalPosX = -2.4f;
    /// Where she stands to reach the pet.
    Vec3 feedLocalPos{0};
    Game actIndex = Game::Cheer;
};

} // namespace dewdrop
