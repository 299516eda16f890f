#pragma once

#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

class ParticleSystem;

/// Answers a tap with a pooled effect, at `createPoint` or else where it was tapped.
class ClickToCreateEffect : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, effect, createPoint)

    void Begin() override;

private:
    Template effect;
    Ref<Object> createPoint;
};

/// Spills coins when tapped. They are only for show.
class ClickCreateDropCoin final : public ClickToCreateEffect {
public:
    DEW_COMPONENT(ClickToCreateEffect)

    void Begin() override;
};

/// A tap switches its particles on, and the next one off.
class ClickPlayEffect : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, par, soundType, isPlay)

    void Begin() override;
    void Activate() override;
    virtual void ChangeParStates();

    Ref<ParticleSystem> par;
    SoundType soundType = SoundType::none;
    bool isPlay = false;
};

/// Answers a tap with a sound, which a second tap starts afresh.
class ClickPlaySound final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, soundType)

    void Begin() override;

private:
    SoundType soundType = SoundType::none;
    int audioId = -1;
};

/// Makes a child squash and spring back when the button or item beside it is touched.
class TapWobble final : public Component {
public:
    DEW_COMPONENT(Component, target)

    void Begin() override;

private:
    void Wobble();

    /// By default its own object.
    Ref<Object> target;
    Vec2 restScale{1};
    Tween wobble;
};

} // namespace dewdrop
