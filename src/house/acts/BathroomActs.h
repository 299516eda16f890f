#pragma once

#include "house/acts/TimedActs.h"

namespace dewdrop {

/// A timed act behind a screen, which closes while the fairy is still on her way in.
class ScreenedAct : public TimedAct {
public:
    DEW_COMPONENT(TimedAct)

    void Begin() override;

protected:
    /// An animation of the screen that plays once, and the one that loops after it.
    struct Move {
        std::string_view once, then;
    };

    ScreenedAct(Move close, Move open, SoundType sound)
        : TimedAct({}), close(close), open(open), sound(sound)
    {
    }

    virtual Ref<SkeletonAnimation> Screen() const = 0;
    /// What is shown for as long as the act lasts.
    virtual Ref<Object> ActEffect() const = 0;

private:
    void OnAddFairy(Ref<Goods> inGoods);
    void Stir(Ref<Fairy> fairy) override;
    void Rest(Ref<Goods> outGoods) override;
    void MoveScreen(Move move);

    Move close, open;
    SoundType sound;
    RoutineHandle delayCloseDoorCoro;
};

/// The bath, with its curtain ("lian") and bubbles.
class Furn_Bath final : public ScreenedAct {
public:
    DEW_COMPONENT(ScreenedAct, lianSkAnim, bubbleEff)

    Furn_Bath() : ScreenedAct({"dian", "moren2"}, {"dian2", "moren"}, SoundType::bath) {}

private:
    Ref<SkeletonAnimation> Screen() const override { return lianSkAnim; }
    Ref<Object> ActEffect() const override { return bubbleEff; }

    Ref<SkeletonAnimation> lianSkAnim;
    Ref<Object> bubbleEff;
};

/// The toilet, with its door and hearts ("xinxin").
class Furn_Toilet final : public ScreenedAct {
public:
    DEW_COMPONENT(ScreenedAct, doorSkAnim, xinxinEff)

    Furn_Toilet() : ScreenedAct({"dian2", "moren"}, {"dian", "moren2"}, SoundType::toilet) {}

private:
    Ref<SkeletonAnimation> Screen() const override { return doorSkAnim; }
    Ref<Object> ActEffect() const override { return xinxinEff; }

    Ref<SkeletonAnimation> doorSkAnim;
    Ref<Object> xinxinEff;
};

} // namespace dewdrop
