#pragma once

#include "fairies/bubbles/HintBubble.h"
#include "platform/scene/Template.h"

namespace dewdrop {

/// A bubble that shows a fairy's parents and the fairy as a sum, in its children "elem1", "elem2"
/// and "combin". Each appears as herself if the player has hatched her, and else as her egg.
class CombinHintBubble : public HintBubble {
public:
    DEW_COMPONENT(HintBubble, fairyObj)

    /// Does nothing for a type that has no parents.
    void ShowHint(FairyType type, float delay);

protected:
    /// An empty sprite clears the place.
    virtual void ShowEgg(Object& place, Sprite egg) = 0;
    /// The local y of a miniature's feet.
    virtual float FloorHeight() const = 0;

private:
    void DestroyHint();
    void CreatFairyItemHint(FairyType type, std::string_view placeName);

    Template fairyObj;
    std::vector<Ref<Object>> hintFairys;
};

/// The sum over the combination machine.
class HintBubble_combin final : public CombinHintBubble {
public:
    DEW_COMPONENT(CombinHintBubble)

private:
    void ShowEgg(Object& place, Sprite egg) override;
    float FloorHeight() const override;
};

/// The sum over a seat of the cabin, which vanishes at once when hidden.
class HintBubble_combin_ui final : public CombinHintBubble {
public:
    DEW_COMPONENT(CombinHintBubble)

    void HideHint(CallBack<> onHidden = {}) override;

private:
    void ShowEgg(Object& place, Sprite egg) override;
    float FloorHeight() const override;
};

} // namespace dewdrop
