/*
 * Runs a bubble as one routine and one scale tween. ShowHint starts the routine, which waits, pops
 * the bubble up, lets it breathe, shrinks it and pauses, over and over until StopCycle ends both.
 * Prepare has to run before any of this, as it settles which object is scaled and finds the
 * pictures that the derived bubbles fill in before they start the cycle.
 */
#include "fairies/bubbles/HintBubble.h"

#include "fairies/eggs/FairyEgg.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/render/HeldUntilLoaded.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace dewdrop {
namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kBreathSeconds = 1;
constexpr float kShrinkSeconds = 0.3f;
/// Whether what the bubble shows can be drawn without a stall; asks for what cannot.
bool PicturesIn(Object& bubble)
{
    bool in = true;
    // BringIn stands before the &&, so each sprite is asked for even when an earlier one is not
    // ready. The other way round, they would be requested one after another.
    for (const Ref<SpriteRenderer>& renderer : bubble.GetAllInChildren<SpriteRenderer>())
        in = renderer->sprite.BringIn() && in;
    for (const Ref<Image>& image : bubble.GetAllInChildren<Image>())
        in = image->sprite.BringIn() && in;
    return in;
}

} // namespace

DEW_REGISTER(HintBubble)
DEW_REGISTER(HintBubbleFairy)
DEW_REGISTER(FB_HintBubble)

void HintBubble::Prepare()
{
    if (!hintBubble)
        hintBubble = object();
    hintBubble->SetLocalScale(0);
}

void HintBubble::ShowHint(float delay)
{
    // Without this, two cycles would scale the same object in turn.
    bubbleRoutine.Stop();
    bubbleRoutine = RoutineUtils::StartRoutine_z(Cycle(delay));
    isHitting = true;
}

void HintBubble::HideHint(CallBack<> onHidden)
{
    // StopCycle kills the scale tween, so it has to come before the shrinking starts. It also
    // clears isHitting while the bubble is still on its way down.
    StopCycle();
    Shrink().OnComplete(std::move(onHidden));
}

void HintBubble::WhenHidden(CallBack<> show)
{
    if (isHitting)
        HideHint(std::move(show));
    else
        show();
}

void HintBubble::StopCycle()
{
    bubbleRoutine.Stop();
    bubbleScaleTween.Kill();
    isHitting = false;
}

Routine HintBubble::Cycle(float delay)
{
    co_await Seconds(delay);
    // The loop ends only when the routine is stopped. The wait for pictures is bounded and made
    // anew in each round, so one that never loads delays the bubble but cannot keep it away.
    while (true) {
        // It pops up from nothing, so it is first drawn small, and then it had best be whole.
        for (std::int64_t frame = 0;
             frame < HeldUntilLoaded::kMostFramesHeld && !PicturesIn(*hintBubble); ++frame)
            co_await NextFrame();
        ScaleTo(minMaxScale.y, kPopSeconds).OnComplete(this, [this] {
            ScaleTo(minMaxScale.x, kBreathSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(kForever, LoopType::Yoyo);
        });
        // Both waits count from the start of a tween, so the pop of 0.4 s is part of the showing
        // time and the shrinking of 0.3 s part of the gap. With the default ranges a round takes 8
        // to 11 s, plus the wait for pictures.
        co_await Seconds(Random::Range(duration.x, duration.y));
        Shrink();
        co_await Seconds(Random::Range(spacing.x, spacing.y));
    }
}

Tween HintBubble::ScaleTo(float scale, float seconds)
{
    bubbleScaleTween.Kill();
    return bubbleScaleTween = Tween::Scale(hintBubble, scale, seconds);
}

Tween HintBubble::Shrink()
{
    return ScaleTo(0, kShrinkSeconds).SetEase(Ease::InBack);
}

void HintBubbleFairy::Prepare()
{
    Base::Prepare();
    hintBubbleSR = FindHelper::FindChild<SpriteRenderer>(hintBubble, "hintSR");
}

void HintBubbleFairy::ShowWish(FairyBubbleType wish)
{
    // A wish without an entry leaves the present bubble alone.
    const auto detail = std::ranges::find(hintDetails, wish, &FairyHintDetail::hintType);
    if (detail == hintDetails.end())
        return;
    // The picture is picked now but set only once the old bubble has gone, so it does not change
    // in full view.
    WhenHidden({this, [this, picture = Random::Pick(detail->sprs)] {
                    hintBubbleSR->sprite = picture;
                    ShowHint(0);
                }});
}

void FB_HintBubble::Prepare()
{
    Base::Prepare();
    eggImg = FindHelper::FindChild<Image>(this, "hintImg");
}

void FB_HintBubble::ShowHint(FairyType type, float delay)
{
    eggImg->sprite = FairyEgg::SpriteOf(type);
    eggImg->SetNativeSize();
    Base::ShowHint(delay);
}

} // namespace dewdrop
