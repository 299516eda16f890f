#pragma once

#include "foundation/audio/SoundType.h"
#include "house/furniture/InterFurniture.h"

#include <string_view>

namespace dewdrop {

class TrackEntry;

/// The animations of a piece's own skeleton.
inline constexpr std::string_view kRestAnimation = "moren";
inline constexpr std::string_view kActAnimation = "dian";

/// Furniture whose act is one routine. The fairy leaves when the routine ends, and the routine
/// stops wherever it is when she is taken out sooner.
class FurnitureAct : public InterFurniture {
public:
    DEW_COMPONENT(InterFurniture)

protected:
    virtual Routine DoAction(Ref<Fairy> fairy) = 0;
    /// Puts the piece back as it was before the act, which may never have started.
    virtual void Rest(Ref<Goods> /*outGoods*/) {}

    void DoInteraction(Ref<Fairy> tarFairy) final;
    void OnRemoveFairy(Ref<Goods> outGoods) final;

    /// Plays a sound from where the piece stands.
    void PlaySound(SoundType sound, float delay = 0) const;
    /// The same, over and over until the fairy leaves.
    void LoopSound(SoundType sound);
    /// Waits until the animation has reached its end, or another has replaced it.
    static Wait Played(Ref<TrackEntry> animation);

private:
    Routine ActAndLeave(Ref<Fairy> fairy);

    RoutineHandle doActCoro;
    std::optional<int> audioId;
};

} // namespace dewdrop
