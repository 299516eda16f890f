#include "play/dressup/DressUpLoading.h"

#include "foundation/tools/RoutineUtils.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorTween.h"
#include "platform/render/HeldUntilLoaded.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "play/touch/InputLock.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

namespace {
constexpr float kIrisSeconds = 1;
constexpr float kCoveredSeconds = 0.5f;
constexpr float kUncoveringSeconds = 0.5f;
constexpr float kLogoFadeSeconds = 0.3f;
constexpr float kLogoInDelay = 0.6f;
constexpr float kLogoOutDelay = 0.1f;
} // namespace

DEW_REGISTER(DressUpLoading)

void DressUpLoading::LoadAnim(CallBack<> onFullCover, CallBack<> onLoadComplete)
{
    // A quick child can be back while the last cover is still shrinking.
    transition.Stop();
    Tween::KillAll(Find("mask"));
    transition =
        RoutineUtils::StartRoutine_z(Transition(std::move(onFullCover), std::move(onLoadComplete)));
}

void DressUpLoading::BlockInput()
{
    EventSystem::Current().SetEnabled(false);
    if (const Ref<CombinRoomBase> room = CombinRoomBase::Current())
        room->ForceUpAllFinger();
    TouchFrame::Instance().allTouchCanUse = false;
}

void DressUpLoading::LateTick()
{
    // The cover belongs to the room, and the camera may still be gliding.
    object().SetPosition(Vec2(Camera::Main()->object().Position()));
}

Routine DressUpLoading::Transition(CallBack<> onFullCover, CallBack<> onLoadComplete)
{
    const Ref<Object> maskTf = Find("mask");
    const Ref<SpriteRenderer> loadSR = Find("loadSR")->Get<SpriteRenderer>();
    const Ref<SpriteRenderer> cover = Find("cover")->Get<SpriteRenderer>();

    BlockInput();
    SetActive(true);
    cover->maskInteraction = MaskInteraction::Inside;
    maskTf->SetLocalScale(0);
    loadSR->color.a = 0;
    // The iris opens a frame or two late rather than stall the frame on its pictures.
    HeldUntilLoaded::HoldOn(object());

    Tween::Scale(maskTf, maskEndScale, kIrisSeconds).SetEase(Ease::InQuad);
    co_await ColorTween::Fade(loadSR, 1, kLogoFadeSeconds).SetDelay(kLogoInDelay);
    // The opening now spans the screen, so the cover needs no mask. Without one it is seen to hide
    // the room, which is kept ready rather than drawn.
    cover->maskInteraction = MaskInteraction::None;
    onFullCover();
    co_await Seconds(kCoveredSeconds);

    cover->maskInteraction = MaskInteraction::Inside;
    const Tween shrinking = Tween::Scale(maskTf, 0, kIrisSeconds).SetEase(Ease::OutQuart);
    ColorTween::Fade(loadSR, 0, kLogoFadeSeconds).SetDelay(kLogoOutDelay);
    co_await Seconds(kUncoveringSeconds);
    onLoadComplete();
    UnlockInput();

    co_await shrinking;
    SetActive(false);
}

} // namespace dewdrop
