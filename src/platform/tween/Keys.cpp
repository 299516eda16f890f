/*
 * Samples keyed values over time and lays them over a rest pose, leaving the parts without keys as
 * they were.
 */
#include "platform/tween/Keys.h"

namespace dewdrop {

namespace {

float Curved(KeyCurve curve, float t)
{
    switch (curve) {
    case KeyCurve::smooth: return t * t * (3 - 2 * t);
    case KeyCurve::in: return t * t;
    case KeyCurve::out: return t * (2 - t);
    // Holds the value until `KeyAt` moves on to the next key.
    case KeyCurve::step: return 0;
    case KeyCurve::linear: break;
    }
    return t;
}

} // namespace

float Sample(const Keys<float>& track, float time, float rest)
{
    if (!track)
        return rest;
    const Key<float>& key = track.KeyAt(time);
    // The last key has no next one. Past this check `key.time < time < next.time`, so the division
    // below is never by zero, even when two keys share a time.
    if (&key == &track.keys.back() || time <= key.time)
        return key.value;
    const Key<float>& next = *(&key + 1);
    return Lerp(key.value, next.value,
                Curved(key.curve, (time - key.time) / (next.time - key.time)));
}

Pose Lerp(const Pose& from, const Pose& to, float t)
{
    return {Lerp(from.position, to.position, t),
            from.rotation + WrapAngle(to.rotation - from.rotation) * t,
            Lerp(from.scale, to.scale, t)};
}

void PoseKeys::Apply(float time, const Pose& rest, Pose& pose) const
{
    if (x)
        pose.position.x = rest.position.x + Sample(x, time, 0);
    if (y)
        pose.position.y = rest.position.y + Sample(y, time, 0);
    if (rotation)
        pose.rotation = rest.rotation + Sample(rotation, time, 0);
    if (scale || scaleX || scaleY) {
        // Scales multiply, so one without keys counts as 1: `scale` 2 with `scaleX` 0.5 gives the
        // rest scale times 1 in x and 2 in y.
        const Vec2 each(Sample(scaleX, time, 1), Sample(scaleY, time, 1));
        pose.scale = rest.scale * each * Sample(scale, time, 1);
    }
}

} // namespace dewdrop
