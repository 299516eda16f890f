#pragma once

#include "play/holders/Vessel.h"

namespace dewdrop {

/// The plain holder of a miniature play set: a floor, a table, a shelf.
class MiniPlayVessel : public Vessel {
public:
    DEW_COMPONENT(Vessel)

    MiniPlayVessel() { Mytitle = _MyTitleEnum::rock_mini; }
};

/// A miniature seat for one. It needs a `SortingGroup`.
class Chair_mini final : public MiniPlayVessel {
public:
    DEW_COMPONENT(MiniPlayVessel, charaMoveDownY)

    Chair_mini();

    void Begin() override;
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;
    /// Poses a full-size character, and nothing else.
    static void CharacterSitDown(Ref<Goods> item, bool isSitDown);

private:
    /// From a figure's hips to its feet.
    float charaMoveDownY = 0.28f;
};

/// A miniature relay that keeps nothing, and sends what it is given on to another holder.
class EndToTargetMiniPlayVessel final : public MiniPlayVessel {
public:
    DEW_COMPONENT(MiniPlayVessel, targetVessel)

    EndToTargetMiniPlayVessel() { putInEase.reset(); }

    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;

private:
    Ref<Vessel> targetVessel;
};

} // namespace dewdrop
