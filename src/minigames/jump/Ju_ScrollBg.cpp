/*
 * Moves its layer down by one row spacing at each jump, and once, a frame after the start, fits
 * the sky and its clouds to the height of the finished tower.
 */
#include "minigames/jump/Ju_ScrollBg.h"

#include "foundation/tools/FindHelper.h"
#include "foundation/tools/RoutineUtils.h"
#include "minigames/jump/Ju_StairsSpawn.h"
#include "minigames/jump/JumpGameCtrl.h"
#include "platform/ui/RectTransform.h"

namespace dewdrop {

namespace {
constexpr float kSkyAboveLastRow = 1404;
constexpr float kBetweenClouds = 1080;
} // namespace

DEW_REGISTER(Ju_ScrollBg)

void Ju_ScrollBg::Begin()
{
    game = GetInParent<JumpGameCtrl>();
    endLY = object().LocalPosition().y;
    game->onJump.Add(this, &Ju_ScrollBg::ScrollY);
    // The tower is built in this same frame, perhaps later.
    RoutineUtils::ThisDelayFrameCall(this, 1, [this] { RaiseSky(); });
}

void Ju_ScrollBg::RaiseSky()
{
    using FindHelper::FindChild;
    const float top = game->stairsSpawn->TopRowY() + kSkyAboveLastRow;
    const Ref<RectTransform> skyRectTf = FindChild<RectTransform>(this, "sky");
    // The height is what lies between the sky's own local y and the top, so its y is taken off.
    skyRectTf->SetSize({skyRectTf->Size().x, top - skyRectTf->object().LocalPosition().y});

    const Ref<RectTransform> cloudRectTf = FindChild<RectTransform>(this, "cloud");
    const Ref<Object> cloudPar = FindChild(this, "cloudPar");
    const float gap = cloudRectTf->Size().y + kBetweenClouds;
    const float lowest = cloudRectTf->object().LocalPosition().y;
    // The existing cloud counts as number 0. If it is 920 high and lies at 0, the gap is 2000, and
    // a top of 6500 gets copies at 2000, 4000 and 6000.
    for (int k = 1; lowest + gap * static_cast<float>(k) < top; ++k) {
        const Ref<Object> copy = Template(cloudRectTf->object()).Instantiate(cloudPar);
        copy->SetLocalPosition(Vec2(0, lowest + gap * static_cast<float>(k)));
        // Every second one is mirrored, so that the sky does not seem to repeat.
        copy->SetLocalScale(Vec2(k % 2 == 0 ? 1 : -1, 1));
    }
}

void Ju_ScrollBg::ScrollY()
{
    // The target is accumulated apart from the current position, so a jump that interrupts the
    // previous slide loses no distance.
    endLY -= game->stairsSpawn->stairSpacing.y;
    bgMoveYTween.Kill();
    bgMoveYTween =
        Tween::LocalMoveY(this, endLY, JumpGameCtrl::jumpUpDuration).SetEase(Ease::OutSine);
}

} // namespace dewdrop
