/*
 * Grows a plant through three stages while the fairy waters it. ShowStage hides the stage before
 * it shows the next. A hook on her skeleton holds out her arm from the start of the act until
 * PutCanAway, which the act calls before the last pause and Rest calls again.
 */
#include "house/acts/Furn_Plant.h"

#include "fairies/pet/Fairy.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {
namespace {

constexpr int kPlantCount = 3;
// The index of the last stage, so a plant needs at least three children.
constexpr int kBloomStage = 2;
constexpr float kStageSeconds = 2.5f, kLastDropsSeconds = 1, kAdmireSeconds = 2.5f;

constexpr std::string_view kRightArm = "velu_zuoshou";
constexpr float kArmHeldOut = 96;

} // namespace

DEW_REGISTER(Furn_Plant)

void Furn_Plant::Begin()
{
    Base::Begin();
    waterCan = object().Child(0);
}

Routine Furn_Plant::DoAction(Ref<Fairy> fairy)
{
    PlaySound(SoundType::waterPlant);
    // The upper bound is left out, so this draws 1 to 3, as in the names.
    const int plantIdx = Random::Range(1, kPlantCount + 1);
    plant = object().FindDeep(fmt::format("plant{}", plantIdx));
    waterCan->SetActive(true);
    fairyAnim = fairy->skAnim;
    fairyAnim->afterPose.Add(this, &Furn_Plant::DoUpdate);

    // Two stages of 2.5 seconds, one second of bloom under the can and 2.5 without it make 8.5
    // seconds.
    for (int stage = 0; stage < kBloomStage; ++stage) {
        ShowStage(stage);
        co_await Seconds(kStageSeconds);
    }
    ShowStage(kBloomStage);
    co_await Seconds(kLastDropsSeconds);
    PutCanAway();
    co_await Seconds(kAdmireSeconds);
}

void Furn_Plant::Rest(Ref<Goods> /*outGoods*/)
{
    PutCanAway();
    HideStages();
}

void Furn_Plant::ShowStage(int stage)
{
    HideStages();
    const Ref<Object> shown = plant->Child(stage);
    shown->SetActive(true);
    shown->Get<SkeletonAnimation>()->SetAnimation(0, kActAnimation, false);
}

void Furn_Plant::HideStages()
{
    // Rest may come before an act has picked a plant.
    if (!plant)
        return;
    for (const Ref<Object>& stage : plant->Children()) {
        stage->Get<SkeletonAnimation>()->ClearTrack(0);
        stage->SetActive(false);
    }
}

void Furn_Plant::DoUpdate()
{
    // Set after the pose, since the animation would otherwise overwrite it.
    fairyAnim->BonePose(kRightArm).rotation = kArmHeldOut;
}

void Furn_Plant::PutCanAway()
{
    waterCan->SetActive(false);
    if (fairyAnim)
        fairyAnim->afterPose.Remove(this, &Furn_Plant::DoUpdate);
}

} // namespace dewdrop
