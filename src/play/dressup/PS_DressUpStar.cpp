/*
 * Sends two particle streams up from opposite sides, weaving across each other as they rise.
 * Prepare builds one paused tween for each, and Play puts both streams back at their starts and
 * restarts them.
 */
#include "play/dressup/PS_DressUpStar.h"

#include "platform/particles/ParticleSystem.h"

namespace dewdrop {

DEW_REGISTER(PS_DressUpStar)

void PS_DressUpStar::Prepare()
{
    lSeq = MakeRise(lPs, halfDisX);
    rSeq = MakeRise(rPs, -halfDisX);
    lPs->playOnActivate = rPs->playOnActivate = autoPlay;
}

void PS_DressUpStar::Activate()
{
    if (autoPlay)
        Play();
}

void PS_DressUpStar::Play()
{
    lPs->object().SetLocalPosition(Vec3(-halfDisX, 0, 0));
    rPs->object().SetLocalPosition(Vec3(halfDisX, 0, 0));
    lPs->Play();
    rPs->Play();
    lSeq.Restart();
    rSeq.Restart();
}

Tween PS_DressUpStar::MakeRise(Ref<ParticleSystem> stream, float acrossToX)
{
    // Crossings and rise end together: with a duration of 2 and 4 loops, each crossing takes 0.5.
    // Without auto-kill the finished sequence remains for Play to restart.
    return Tween::Sequence(this)
        .Append(Tween::LocalMoveX(stream, acrossToX, duration / static_cast<float>(xLoopTimes))
                    .SetEase(Ease::InOutSine)
                    .SetLoops(xLoopTimes, LoopType::Yoyo))
        .Join(Tween::LocalMoveY(stream, disY, duration).SetEase(Ease::Linear))
        .OnComplete(stream, [stream] { stream->Stop(); })
        .SetAutoKill(false)
        .Pause();
}

} // namespace dewdrop
