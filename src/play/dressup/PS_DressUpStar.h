#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

class ParticleSystem;

/// Two streams of stars that wind up around a fairy, crossing over and back as they rise.
class PS_DressUpStar final : public Component {
public:
    DEW_COMPONENT(Component, autoPlay, halfDisX, disY, duration, xLoopTimes, lPs, rPs)

    void Prepare() override;
    void Activate() override;
    void Play();

private:
    /// Paused, and kept when it ends, so that a pooled effect can run it again.
    Tween MakeRise(Ref<ParticleSystem> stream, float acrossToX);

    bool autoPlay = false;
    float halfDisX = 3;
    float disY = 8;
    float duration = 1;
    int xLoopTimes = 4;
    Ref<ParticleSystem> lPs, rPs;
    Tween lSeq, rSeq;
};

} // namespace dewdrop
