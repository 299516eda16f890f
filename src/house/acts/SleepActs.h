#pragma once

#include "foundation/time/CountDown.h"
#include "house/acts/Rocking.h"
#include "house/furniture/InterFurniture.h"

namespace dewdrop {

class SpriteRenderer;
class WorldText;

/// A bed. While the fairy sleeps, the descendant "hintBubble" counts down to her waking.
class Furn_Bed : public InterFurniture {
public:
    DEW_COMPONENT(InterFurniture)

    void Begin() override;

protected:
    void DoInteraction(Ref<Fairy> fairy) override;
    void OnRemoveFairy(Ref<Goods> outGoods) override;
    virtual std::string TimeText(TimeSpan left) const;

private:
    void OnCDFin();
    void OnUpdateProgress(TimeSpan timeSpan);
    Tween ScaleHint(float scale, float seconds);

    CountDown_C cd;
    Ref<Object> hintTf;
    Ref<WorldText> textMesh;
    Ref<SpriteRenderer> progressSR;
    float progressMaxWidth = 0;
    Tween hintScaleTween;
    Ref<Fairy> tarFairy;
    int sleepSec = 0;
    int sleepAudioId = -1;
};

/// The four-poster bed.
class Furn_BigBed final : public Furn_Bed {
public:
    DEW_COMPONENT(Furn_Bed)

private:
    std::string TimeText(TimeSpan left) const override { return left.ClockText(); }
};

/// A bed whose child "chair" rocks the sleeper.
class Furn_RockingChair final : public Furn_Bed {
public:
    DEW_COMPONENT(Furn_Bed)

private:
    void DoInteraction(Ref<Fairy> fairy) override;
    void OnRemoveFairy(Ref<Goods> outGoods) override;

    Rocking seq;
    int rockingAudioId = -1;
};

} // namespace dewdrop
