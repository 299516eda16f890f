#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class Animator;
class CanvasGroup;
class Fairy;
class FairyEgg;

/// The full-screen stage on which a cracked egg hatches, and on which the machine's new egg is
/// revealed. It shows one egg at a time; another waits for its turn.
class HatchEggCtrl final : public Component {
public:
    DEW_COMPONENT(Component, effs)

    void Prepare() override;

    void HatchEgg(Ref<FairyEgg> egg);
    /// `onFullCover` runs once the stage hides the room.
    void CreatEgg(Ref<FairyEgg> egg, CallBack<> onFullCover);
    bool IsShowing() const { return object().ActiveSelf(); }

    /// Where the egg or the fairy goes when the stage closes. It starts as the egg's place.
    Vec3 defPos{0};
    /// A revealed egg is back in the room, and ready.
    Event<Ref<FairyEgg>> onCreatEggFin;

private:
    Routine HatchEgg_IE(Ref<FairyEgg> egg);
    Routine CreatEgg_IE(Ref<FairyEgg> egg, CallBack<> onFullCover);
    Routine ClosePanel();
    void Open(FairyEgg& egg);
    void PresentFairy();
    Tween FadeOut(Ease ease);
    void ShowEffects(bool show);

    /// The second holds "showPar", and is the only one that a reveal shows.
    std::vector<Ref<Object>> effs;
    Ref<CanvasGroup> bgImg;
    Ref<Object> eggPoint;
    Ref<Animator> eggSwayAnim;
    /// Who is being hatched.
    Ref<Fairy> fairy_t;
    /// The root of the room that the egg came from.
    Ref<Object> room;
};

} // namespace dewdrop
