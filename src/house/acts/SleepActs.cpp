/*
 * Runs a sleep as a countdown shown in a bubble. DoInteraction starts the sound, the bubble and cd
 * together; cd then drives OnUpdateProgress for the clock and the bar, and OnCDFin to send the
 * sleeper out. OnRemoveFairy ends all of this, also when she leaves early. The rocking chair wraps
 * the same two calls to add a second sound and its motion.
 */
#include "house/acts/SleepActs.h"

#include "fairies/pet/Fairy.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/FindHelper.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

#include <algorithm>

namespace dewdrop {
namespace {

constexpr int kNapSeconds = 20, kLongSleepSeconds = 120;
/// With this many hatched fairies the child can spare one for a long sleep.
constexpr int kManyFairies = 10;
constexpr float kHintGrowSeconds = 0.3f, kHintShrinkSeconds = 0.2f;

int SleepSeconds()
{
    // Nine hatched fairies give 20 seconds, ten give 120.
    const auto hatched =
        std::ranges::count_if(SavedRecord().ownedFairys, &OwnedFairyDetail::isGrowUp);
    return hatched < kManyFairies ? kNapSeconds : kLongSleepSeconds;
}

} // namespace

DEW_REGISTER(Furn_Bed)
DEW_REGISTER(Furn_BigBed)
DEW_REGISTER(Furn_RockingChair)

void Furn_Bed::Begin()
{
    Base::Begin();
    hintTf = object().FindDeep("hintBubble");
    textMesh = FindHelper::FindChild<WorldText>(hintTf, "cdText");
    progressSR = FindHelper::FindChild<SpriteRenderer>(hintTf, "progress");
    // The bar's initial width counts as full. It is read once here because OnUpdateProgress
    // overwrites it.
    progressMaxWidth = progressSR->size.x;
    cd.onCDFin.Add(this, &Furn_Bed::OnCDFin);
    cd.onSetTextValue.Add(this, &Furn_Bed::OnUpdateProgress);
    hintTf->SetActive(false);
}

void Furn_Bed::DoInteraction(Ref<Fairy> fairy)
{
    sleepAudioId =
        AudioManager::Instance().PlaySound_3D(SoundType::sleep, object().Position(), true);
    tarFairy = fairy;
    hintTf->SetActive(true);
    hintTf->SetLocalScale(0);
    ScaleHint(1, kHintGrowSeconds);
    fairy->PlayAnimation("shui", true);
    // Must be set before the countdown starts, because OnUpdateProgress divides by it and it is 0
    // until the first sleep.
    sleepSec = SleepSeconds();
    cd.StartCD(TimeSpan::FromSeconds(sleepSec));
}

void Furn_Bed::OnUpdateProgress(TimeSpan timeSpan)
{
    textMesh->text = TimeText(timeSpan);
    // With 5 of 20 seconds left this is 1 - 5 / 20 = 0.75, so the bar gets three quarters of its
    // full width.
    const double slept = 1 - timeSpan.TotalSeconds() / sleepSec;
    progressSR->size.x = static_cast<float>(slept * progressMaxWidth);
}

std::string Furn_Bed::TimeText(TimeSpan left) const
{
    return fmt::format("{:02}: {:02}: {:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void Furn_Bed::OnCDFin()
{
    if (const Ref<Fairy> sleeper = std::exchange(tarFairy, nullptr))
        sleeper->OutVessel(true);
}

void Furn_Bed::OnRemoveFairy(Ref<Goods> /*outGoods*/)
{
    AudioManager::Instance().StopSound(sleepAudioId);
    // After an early leave a running countdown would still reach OnCDFin and send out tarFairy,
    // which is not cleared here.
    cd.StopCD();
    ScaleHint(0, kHintShrinkSeconds).OnComplete(this, [this] { hintTf->SetActive(false); });
}

Tween Furn_Bed::ScaleHint(float scale, float seconds)
{
    // A new sleep can begin while the bubble still shrinks from the last one; two tweens would
    // then pull at its scale.
    hintScaleTween.Kill();
    return hintScaleTween = Tween::Scale(hintTf, scale, seconds);
}

void Furn_RockingChair::DoInteraction(Ref<Fairy> fairy)
{
    Base::DoInteraction(fairy);
    rockingAudioId =
        AudioManager::Instance().PlaySound_3D(SoundType::rockingChair, object().Position(), true);
    seq.Start(Find("chair"));
}

void Furn_RockingChair::OnRemoveFairy(Ref<Goods> outGoods)
{
    Base::OnRemoveFairy(outGoods);
    AudioManager::Instance().StopSound(rockingAudioId);
    seq.Stop();
}

} // namespace dewdrop
