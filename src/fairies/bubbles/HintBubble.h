#pragma once

#include "fairies/pet/FairyPurpose.h"
#include "foundation/core/GameTypes.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class Image;
class SpriteRenderer;

/// A bubble that pops up, breathes, shrinks away and comes back, again and again until it is
/// hidden.
class HintBubble : public Component {
public:
    DEW_COMPONENT(Component, duration, spacing, minMaxScale, hintBubble)

    void Prepare() override;

    /// Starts the cycle afresh. It goes on while the bubble's object is inactive.
    void ShowHint(float delay);
    virtual void HideHint(CallBack<> onHidden = {});
    /// Calls `show` at once, or if the bubble is up, when it has shrunk away.
    void WhenHidden(CallBack<> show);

    /// In its cycle, the gaps included.
    bool isHitting = false;

protected:
    void StopCycle();

    /// What is scaled; by default the component's own object.
    Ref<Object> hintBubble;

private:
    Routine Cycle(float delay);
    Tween ScaleTo(float scale, float seconds);
    Tween Shrink();

    /// The ranges of the seconds that it shows and stays away, and of its breathing.
    Vec2 duration{6, 8};
    Vec2 spacing{2, 3};
    Vec2 minMaxScale{0.9f, 1.1f};
    RoutineHandle bubbleRoutine;
    Tween bubbleScaleTween;
};

/// The pictures that may stand for one wish.
struct FairyHintDetail {
    FairyBubbleType hintType = FairyBubbleType::none;
    std::vector<Sprite> sprs;

    DEW_RECORD(hintType, sprs)
};

/// The bubble over a fairy, with what she wishes for.
class HintBubbleFairy final : public HintBubble {
public:
    DEW_COMPONENT(HintBubble, hintDetails)

    void Prepare() override;
    void ShowWish(FairyBubbleType wish);

private:
    std::vector<FairyHintDetail> hintDetails;
    Ref<SpriteRenderer> hintBubbleSR;
};

/// The bubble on the HUD's fairy button, with an egg that waits in the cabin.
class FB_HintBubble final : public HintBubble {
public:
    DEW_COMPONENT(HintBubble)

    void Prepare() override;
    void ShowHint(FairyType type, float delay);

private:
    Ref<Image> eggImg;
};

} // namespace dewdrop
