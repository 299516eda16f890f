/*
 * A tap and a bath tub switch their water on and off, each with a looping sound whose id is kept
 * so that it can be stopped. WaterPool stages its water with tweens, the stream first and then the
 * pool, while BathTub just shows or hides its parts, and uses the shower's active state as its
 * only record of being on.
 */
#include "house/water/RunningWater.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/FindHelper.h"
#include "play/holders/Vessel.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

namespace {

constexpr float kStreamSeconds = 0.5f;
constexpr float kPoolSeconds = 2;
// Full width but no height, so the stream can grow by y alone.
constexpr Vec2 kNoStream{1, 0};

} // namespace

DEW_REGISTER(WaterPool)
DEW_REGISTER(BathTub)

void WaterPool::Begin()
{
    // This must be read before the scale is changed below; Fill and Drain use it as the pool's
    // smallest size.
    startPoolScale = pool->LocalScale();
    water->SetLocalScale(isOpenWater ? Vec2(1) : kNoStream);
    pool->SetLocalScale(isOpenWater ? 1.0f : 0.0f);
    Get<MyCollButton>()->OnPressClick.Add(this, &WaterPool::Turn);
}

void WaterPool::Activate()
{
    if (isOpenWater)
        audioId = AudioManager::Instance().PlaySound(SoundType::waterPool, true);
}

void WaterPool::Turn()
{
    // The tap can be turned in mid-motion, and the old tweens would work against the new ones.
    pool_Tween.Kill();
    water_Tween.Kill();
    isOpenWater = !isOpenWater;
    if (isOpenWater)
        Fill();
    else
        Drain();
}

void WaterPool::Fill()
{
    audioId = AudioManager::Instance().PlaySound(SoundType::waterPool, true);
    water_Tween = Tween::ScaleY(water, 1, kStreamSeconds).OnComplete(this, [this] {
        // Only a dry pool starts from its smallest size. One that was still draining grows on from
        // the size it has.
        if (pool->LocalScale() == Vec2(0))
            pool->SetLocalScale(startPoolScale);
        pool_Tween = Tween::Scale(pool, 1.0f, kPoolSeconds);
    });
}

void WaterPool::Drain()
{
    AudioManager::Instance().StopSound(audioId);
    water->SetLocalScale(kNoStream);
    // A pool that the stream had not reached yet would grow towards its smallest size.
    if (pool->LocalScale() == Vec2(0))
        return;
    // The pool shrinks to its smallest size over two seconds and then vanishes at once.
    pool_Tween = Tween::Scale(pool, startPoolScale, kPoolSeconds).OnComplete(this, [this] {
        pool->SetLocalScale(0.0f);
    });
}

void BathTub::Prepare()
{
    if (!vessel)
        vessel = Get<Vessel>();
    if (!bubble_Part)
        bubble_Part = FindHelper::FindChild(this, "Bubble");
    if (!water_Part)
        water_Part = FindHelper::FindChild(this, "Waterdrops");
}

void BathTub::Activate()
{
    // Applying the state it already has brings the sound back if the shower was left on.
    OpenCloseWater(water_Part->ActiveSelf());
}

void BathTub::Begin()
{
    if (vessel) {
        vessel->onChildAdded.Add(this, [this](Ref<Goods>) { SetBathing(true); });
        vessel->onChildRemoved.Add(this, [this](Ref<Goods>) { SetBathing(false); });
    }
    pentou->OnPressClick.Add(this, [this] { OpenCloseWater(!water_Part->ActiveSelf()); });
}

void BathTub::SetBathing(bool bathing)
{
    bubble_Part->SetActive(bathing);
    OpenCloseWater(bathing);
}

void BathTub::OpenCloseWater(bool isOpen)
{
    AudioManager& audio = AudioManager::Instance();
    water_Part->SetActive(isOpen);
    // The shower can be opened while already on, and the check keeps a second loop from starting
    // over the first.
    if (!isOpen)
        audio.StopSound(audioId);
    else if (object().ActiveInTree() && !audio.IsPlaying(audioId))
        audioId = audio.PlaySound(SoundType::huasa, true);
}

} // namespace dewdrop
