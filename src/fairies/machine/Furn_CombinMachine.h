#pragma once

#include "foundation/record/RecordDetails.h"
#include "platform/tween/Tween.h"
#include "play/touch/MyCollButton.h"

#include <array>

namespace dewdrop {

class Fairy;
class Goods;
class HintBubble_combin;
class SpriteRenderer;
class Vessel;

/// The combination machine. With a fairy on each of its two stands it makes the egg of a new fairy,
/// or refuses the pair; with one, it hints at whom she goes with.
class Furn_CombinMachine final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton)

    void Begin() override;
    void MouseDown() override;
    void MouseUp() override;

    /// What the two would make, or what a single one could. Either may be missing.
    static FairyType DecideCanCombin(Ref<Fairy> fairy1, Ref<Fairy> fairy2);

private:
    Ref<Vessel> SetUpStand(std::string_view name, bool looksLeft);
    std::array<Ref<Vessel>, 2> Stands() const { return {lFairyVessel, rFairyVessel}; }
    /// Those on the stands, from the left.
    std::vector<Ref<Fairy>> Fairies() const;

    void OnChildAddFin(Ref<Goods> goods);
    void OnChildRemoved(Ref<Goods> goods);
    FairyType Outcome() const;
    void ShowFormula(FairyType result);

    Routine Refuse();
    void SetStandsOpen(bool open);
    void Accept(FairyType result);
    Routine CreatEgg(OwnedFairyDetail egg);
    void OnFullCover();
    static void RemoveChildFairy(Ref<Vessel> stand);

    Tween ScaleTo(float scale, float seconds);
    void Breathe(float phase = 0);

    Ref<Vessel> lFairyVessel, rFairyVessel;
    Ref<SpriteRenderer> errorSR;
    Ref<Object> creatEggEff;
    Ref<HintBubble_combin> hintBubble;
    Tween errorFadeTween;
    Tween scaleTween;
    RoutineHandle refusal;
    bool isCreatingEgg = false;
};

} // namespace dewdrop
