/*
 * Builds a looping walk once, to be restarted and rewound later, and keeps a balance's pan level
 * by turning it against the beam.
 */
#include "house/props/Decorations.h"

#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {

DEW_REGISTER(DoorPetMove)
DEW_REGISTER(DragRotate_Balance)

void DoorPetMove::Prepare()
{
    const Ref<Object> body = &GetInChildren<SkeletonAnimation>()->object();
    seq = Tween::Sequence(this);
    // The body turns before each stretch: first towards endLX, then mirrored towards its opposite.
    for (const float way : {1.0f, -1.0f}) {
        seq.AppendCallback(body, [body, facing = way * isDefLookScaleX] {
            body->SetLocalScale(Vec2(facing, body->LocalScale().y));
        });
        seq.Append(Tween::LocalMoveX(this, way * endLX, duration).SetEase(Ease::Linear));
    }
    // Without auto-kill off, the sequence might not be there to restart.
    seq.SetLoops(kForever).SetAutoKill(false).Pause();
}

void DragRotate_Balance::ColliderDrag()
{
    const float before = rotateTf->LocalRotation();
    TurnWithFinger(*rotateTf, false);
    // A beam that goes from 5 to 15 takes 10 off the pan's rotation.
    reverseTf->SetRotation(reverseTf->Rotation() - (rotateTf->LocalRotation() - before));
}

} // namespace dewdrop
