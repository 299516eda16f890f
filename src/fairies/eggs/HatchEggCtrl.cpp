/*
 * Runs the two shows of the stage, hatching an egg and revealing a new one, as routines that take
 * turns. Each waits until the panel is inactive, opens it, lifts its egg to the stage layer, plays
 * its part and fades the backdrop out again. Deactivating the panel at the end is what lets the
 * next waiting show in. The fields room, defPos and fairy_t belong to the show that is running, so
 * they may be overwritten as soon as another opens.
 */
#include "fairies/eggs/HatchEggCtrl.h"

#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyRoom.h"
#include "fairies/pet/Fairy.h"
#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/HeldUntilLoaded.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTween.h"

namespace dewdrop {
namespace {

/// The stage's own camera draws this layer over everything else.
constexpr int kStageLayer = 6;
constexpr int kRoomLayer = 0;
constexpr Vec3 kOutOfSight{0, 100, 0};
constexpr std::size_t kRevealEffect = 1;

constexpr float kStageScale = 1.5f;
constexpr float kBackdropZoom = 1.2f;
constexpr float kZoomSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kFairyOnStageSeconds = 3;
constexpr float kEggOnStageSeconds = 2;

// Walks hidden children too, so that parts shown later are already on the right layer.
void MoveToLayer(Object& root, int layer)
{
    root.Walk(Search::All, [layer](Object& object) { object.SetLayer(layer); });
}

/// The pages of every picture under the effects, shown or not: the effects appear all at once, a
/// few seconds after the stage, and so their pages come in meanwhile.
void BringInPagesOf(const std::vector<Ref<Object>>& effects)
{
    for (const Ref<Object>& effect : effects) {
        for (const Ref<SpriteRenderer>& renderer :
             effect->GetAllInChildren<SpriteRenderer>(Search::All))
            renderer->sprite.BringIn();
        for (const Ref<ParticleSystem>& particles :
             effect->GetAllInChildren<ParticleSystem>(Search::All))
            std::ranges::for_each(particles->sprites, &Sprite::BringIn);
    }
}

void SaveAsHatched(FairyType type)
{
    MyDataInfo& record = SavedRecord();
    // The type must already have an entry in the record, as the result is used without a check.
    record.FindFairy(type)->isGrowUp = true;
    SaveReadInfo::Instance().CreateJson();

    // "players who hatched N eggs" and "players who hatched this type"
    const auto hatched = std::ranges::count(record.ownedFairys, true, &OwnedFairyDetail::isGrowUp);
    // The flag was set above, so the count includes this fairy: with two hatched before, it logs
    // 3.
    MyFlurry::LogEvent(fmt::format("孵化出{0}个蛋的人数", hatched));
    MyFlurry::LogEvent(fmt::format("孵化出{0}的人数", EnumName(type)));
}

} // namespace

DEW_REGISTER(HatchEggCtrl)

void HatchEggCtrl::Prepare()
{
    bgImg = FindHelper::FindChild<CanvasGroup>(this, "bgImg");
    eggPoint = FindHelper::FindChild(this, "eggPoint");
    eggSwayAnim = eggPoint->Get<Animator>();
}

void HatchEggCtrl::HatchEgg(Ref<FairyEgg> egg)
{
    // The panel is deactivated before the routine is done, since the egg must still be destroyed
    // and the completion event raised. The routine therefore must not depend on this object being
    // active.
    RoutineUtils::StartRoutine_z(HatchEgg_IE(egg));
}

void HatchEggCtrl::CreatEgg(Ref<FairyEgg> egg, CallBack<> onFullCover)
{
    RoutineUtils::StartRoutine_z(CreatEgg_IE(egg, std::move(onFullCover)));
}

Routine HatchEggCtrl::HatchEgg_IE(Ref<FairyEgg> egg)
{
    // Open activates the panel and so keeps other shows out. No further wait may come between this
    // line and that call, or two shows could start together.
    co_await Until([this, egg] { return !IsShowing() && egg->IsLive(); });
    AudioManager::Instance().PlaySound(SoundType::showOpenEggPanel);
    Open(*egg);
    // Open has to come first: it finds the room through the egg's parents and notes her place in
    // the row, and both are lost with this move.
    egg->object().SetParent(eggPoint);

    // She is created early but waits 100 units up while the egg sways, until PresentFairy brings
    // her to the middle.
    fairy_t = CombinRoomBase::CreateFairy(egg->fairyType, eggPoint, kOutOfSight);
    MoveToLayer(fairy_t->object(), kStageLayer);

    Tween::LocalMove(egg, Vec3(0), kZoomSeconds);
    Tween::Scale(egg, kStageScale, kZoomSeconds);
    // The egg's two tweens run alongside these waits. Fade and zoom take 0.2 + 0.5 seconds, so the
    // egg has settled after its 0.5 before the swaying starts.
    co_await UiTween::Fade(bgImg, 1, 0.2f);
    co_await Tween::Scale(bgImg, 1, kZoomSeconds);
    eggSwayAnim->Play();
    co_await Seconds(eggSwayAnim->Duration());

    // Saved before she is shown, so leaving the game during her three seconds on stage does not
    // undo the hatching.
    SaveAsHatched(egg->fairyType);
    // Only hidden for now: the egg is destroyed once the stage has closed.
    egg->SetActive(false);
    // FairyRoom listens to this and closes the gap in the row while the backdrop still covers it.
    MyEvent::Instance().onFairyHatched(fairy_t);
    PresentFairy();
    co_await Seconds(kFairyOnStageSeconds);

    co_await ClosePanel();
    egg->object().Destroy();
    MyEvent::Instance().onFairyHatchedCompleted(fairy_t);
}

void HatchEggCtrl::PresentFairy()
{
    fairy_t->object().SetLocalPosition(Vec3(0));
    fairy_t->object().SetLocalScale(kStageScale);
    fairy_t->SetCanDrag(false);
    fairy_t->PlayAnimation(Fairy::GetAnimName_Happy(true), false);
    fairy_t->AddAnimation(Fairy::GetAnimName_Moren(), true);
    ShowEffects(true);
    AudioManager::Instance().PlaySound(SoundType::eggHatchFin);
}

Routine HatchEggCtrl::ClosePanel()
{
    ShowEffects(false);
    // She moves into the room at once but keeps the stage layer until the fade ends, so the
    // backdrop does not cover her on the way.
    fairy_t->object().SetParent(room);
    fairy_t->MoveTo(defPos, kLeaveSeconds);
    fairy_t->ScaleTo(fairy_t->startScale, kLeaveSeconds).SetEase(Ease::InQuad);
    co_await FadeOut(Ease::InQuad);

    MoveToLayer(fairy_t->object(), kRoomLayer);
    // Frees the stage for the next waiting show.
    SetActive(false);
    fairy_t->SetCanDrag(true);
    fairy_t->GetNextAct(FairyPurposeType::makePos);
}

Routine HatchEggCtrl::CreatEgg_IE(Ref<FairyEgg> egg, CallBack<> onFullCover)
{
    co_await While([this] { return IsShowing(); });
    Open(*egg);
    const Ref<FairyRoom> home = room->Get<FairyRoom>();
    const Ref<Object> effect = effs[kRevealEffect];
    // The egg's pivot is at its bottom, so lowering it by half its height centres it: an egg 2
    // units tall sits at -1.
    const float halfHeight = egg->Get<Collider>()->Bounds().Extents().y;
    egg->object().SetParent(FindHelper::FindChild(effect, "showPar"), Keep::Local);
    egg->object().SetLocalPosition(Vec3(0, -halfHeight, 0));
    effect->SetActive(true);
    co_await Seconds(0.2f);

    // Not awaited: it ends after 0.3 seconds, within the 0.5 of the zoom that is.
    UiTween::Fade(bgImg, 1, 0.3f);
    co_await Tween::Scale(bgImg, 1, kZoomSeconds);
    // The camera jumps to the egg's place only now that the backdrop is opaque, so the jump is not
    // seen.
    SceneProperty::Instance().SetCamPosX(home->ClampCameraX(defPos.x));
    // The machine uses this moment to clear its stands and unlock input, so this must be reached
    // once for each reveal.
    onFullCover();
    co_await Seconds(kEggOnStageSeconds);

    egg->object().SetParent(room);
    Tween::Move(egg, defPos, kLeaveSeconds);
    Tween::Scale(egg, 1, kLeaveSeconds);
    effect->SetActive(false);
    co_await FadeOut(Ease::OutQuad);

    MoveToLayer(egg->object(), kRoomLayer);
    SetActive(false);
    // Makes the egg ready to tap, which has to wait until it is back in its place and on the
    // room's layer.
    egg->InitEggData(egg->fairyType);
    egg->Find("eggSceneEff")->SetActive(true);
    onCreatEggFin(egg);
}

/// Shows the stage, still transparent, and lifts the egg above it.
void HatchEggCtrl::Open(FairyEgg& egg)
{
    // Hides what an earlier show may have left on before the panel becomes visible.
    ShowEffects(false);
    BringInPagesOf(effs);
    SetActive(true);
    // The backdrop fades in, so it may well come a frame or two late, once its pages are in.
    HeldUntilLoaded::HoldOn(bgImg->object());
    bgImg->alpha = 0;
    bgImg->object().SetLocalScale(kBackdropZoom);

    // Both are read while the egg still lies in the room. The callers move it under the stage
    // right after this.
    room = egg.GetInParent<FairyRoom>()->object();
    defPos = egg.object().Position();
    egg.canClick = false;
    MoveToLayer(egg.object(), kStageLayer);
}

Tween HatchEggCtrl::FadeOut(Ease ease)
{
    // The zoom ends after 0.1 + 0.3 seconds and the fade after 0.15 + 0.3. The later one is
    // returned, so waiting for it covers both, as well as the 0.3 second move back into the room.
    Tween::Scale(bgImg, kBackdropZoom, kLeaveSeconds).SetEase(ease).SetDelay(0.1f);
    return UiTween::Fade(bgImg, 0, kLeaveSeconds).SetEase(ease).SetDelay(0.15f);
}

void HatchEggCtrl::ShowEffects(bool show)
{
    for (const Ref<Object>& effect : effs)
        effect->SetActive(show);
}

} // namespace dewdrop
