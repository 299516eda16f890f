#pragma once

#include "house/acts/FurnitureAct.h"
#include "house/acts/Rocking.h"

namespace dewdrop {

class ParticleSystem;
class SkeletonAnimation;

/// An act of a fixed length, in which the fairy loops one animation.
class TimedAct : public FurnitureAct {
public:
    DEW_COMPONENT(FurnitureAct)

protected:
    struct Script {
        /// Without one she stays idle.
        std::string_view fairyAnimation = {};
        SoundType sound = SoundType::none;
        bool soundLoops = false;
        float seconds = 5;
    };

    explicit TimedAct(Script script) : script(script) {}

    /// Starts the piece's own part in the act, which `Rest` ends.
    virtual void Stir(Ref<Fairy> /*fairy*/) {}

private:
    Routine DoAction(Ref<Fairy> fairy) final;

    Script script;
};

/// A timed act on a piece whose first skeleton moves along with the fairy.
class AnimatedAct : public TimedAct {
public:
    DEW_COMPONENT(TimedAct)

    void Begin() override;

protected:
    using TimedAct::TimedAct;

    void Stir(Ref<Fairy> fairy) override;
    void Rest(Ref<Goods> outGoods) override;

private:
    Ref<SkeletonAnimation> skAnim;
};

/// Anything that is just sat on.
class Furn_Seat final : public TimedAct {
public:
    DEW_COMPONENT(TimedAct)

    Furn_Seat() : TimedAct({"zuo"}) {}
};

/// The trampoline.
class Furn_Trampoline final : public AnimatedAct {
public:
    DEW_COMPONENT(AnimatedAct)

    Furn_Trampoline() : AnimatedAct({"bengchuang", SoundType::trampoline}) {}
};

/// The treadmill.
class Furn_runningMachine final : public AnimatedAct {
public:
    DEW_COMPONENT(AnimatedAct)

    Furn_runningMachine() : AnimatedAct({"pao", SoundType::runningMachine}) {}
};

/// The aeroplane ride.
class Furn_ToyPlane final : public AnimatedAct {
public:
    DEW_COMPONENT(AnimatedAct)

    Furn_ToyPlane() : AnimatedAct({"zuo", SoundType::toyPlane}) {}
};

/// The swing that hangs from a tree.
class Furn_SwingTree final : public AnimatedAct {
public:
    DEW_COMPONENT(AnimatedAct)

    Furn_SwingTree()
        : AnimatedAct({.fairyAnimation = "zuo", .sound = SoundType::swingTree, .soundLoops = true})
    {
    }
};

/// The piano. Notes rise from its descendant "Yinfu".
class Furn_PlayMusic final : public AnimatedAct {
public:
    DEW_COMPONENT(AnimatedAct)

    Furn_PlayMusic()
        : AnimatedAct({.fairyAnimation = "tanqin", .sound = SoundType::playMusic, .seconds = 4})
    {
    }

    void Begin() override;

private:
    void Stir(Ref<Fairy> fairy) override;
    void Rest(Ref<Goods> outGoods) override;

    Ref<ParticleSystem> musicPs;
};

/// The wash basin.
class Furn_WashHand final : public TimedAct {
public:
    DEW_COMPONENT(TimedAct, waterObjs)

    Furn_WashHand()
        : TimedAct({.fairyAnimation = "xishou", .sound = SoundType::washHand, .seconds = 2})
    {
    }

    void Begin() override;

private:
    void Stir(Ref<Fairy> /*fairy*/) override { ShowWater(true); }
    void Rest(Ref<Goods> /*outGoods*/) override { ShowWater(false); }
    void ShowWater(bool show);

    std::vector<Ref<Object>> waterObjs;
};

/// The rocking horse.
class Fun_RockingHorse final : public TimedAct {
public:
    DEW_COMPONENT(TimedAct)

    Fun_RockingHorse() : TimedAct({.sound = SoundType::rocking_horse}) {}

private:
    void Stir(Ref<Fairy> fairy) override;
    void Rest(Ref<Goods> outGoods) override;

    Rocking seq;
};

/// A sofa that is only there to be looked at.
class Furn_LongSofa final : public Component {
public:
    DEW_COMPONENT(Component)
};

} // namespace dewdrop
