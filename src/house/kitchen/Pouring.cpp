/*
 * Fills empty cups in two ways: a held kettle does it through PourOn, and a dispenser by a timed
 * routine once a cup enters its holder. Both ask CanBeFilledWith first, so a full cup, or one with
 * no picture of the drink, is left alone. The dispenser has one routine and one stream, and
 * StopFilling ends both when a child leaves or the component is deactivated.
 */
#include "house/kitchen/Pouring.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/FindHelper.h"
#include "house/kitchen/Cup.h"
#include "platform/physics/Collider.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

namespace {

constexpr float kKettleFillSeconds = 0.5f;

constexpr float kSettleSeconds = 0.5f;
constexpr float kStreamFallSeconds = 0.3f;
constexpr float kFillSeconds = 0.4f;
constexpr float kTopUpSeconds = 0.2f;
// Full width but no length; with the pivot at the tap, scaling y up to 1 makes the stream fall
// from there.
constexpr Vec2 kNoStream{1, 0};

} // namespace

DEW_REGISTER(Kettle)
DEW_REGISTER(WaterMechine)

void Kettle::Begin()
{
    PourWhileHeld({.drops = FindHelper::FindChild(this, "Waterdrops"),
                   .reach = Find("WaterColl")->Get<Collider>(),
                   .sound = dragSoundType,
                   .targets = foodEnums,
                   .seconds = kKettleFillSeconds});
}

void Kettle::PourOn(Ref<Collider> target)
{
    if (const Ref<Cup> cup = target->Get<Cup>(); cup && cup->CanBeFilledWith(waterName)) {
        AudioManager::Instance().PlaySound(SoundType::addCoffee);
        cup->ChangeCupState(waterName);
    }
}

void WaterMechine::Begin()
{
    if (!water_Tf)
        water_Tf = FindHelper::FindChild(this, waterName);
    StopFilling();

    const Ref<Vessel> holder = Get<Vessel>();
    holder->onChildAdded.Add(this, [this](Ref<Goods> item) {
        if (const Ref<Cup> cup = item.As<Cup>(); cup && cup->CanBeFilledWith(waterName)) {
            // An earlier filling is ended first, so that two routines never drive the same stream.
            StopFilling();
            addCoff = StartRoutine(Fill(cup));
        }
    });
    holder->onChildRemoved.Add(this, [this](Ref<Goods>) { StopFilling(); });
}

Routine WaterMechine::Fill(Ref<Cup> cup)
{
    // Counted from the cup's arrival, the stream starts at 0.5 s and is at full length at 0.8 s,
    // the cup turns full at 0.9 s and the stream goes at 1.1 s.
    co_await Seconds(kSettleSeconds);
    tween_bar = Tween::ScaleY(water_Tf, 1, kStreamFallSeconds);
    AudioManager::Instance().PlaySound(SoundType::coffeeMechine);
    co_await Seconds(kFillSeconds);
    // A kettle may have been quicker.
    if (cup && cup->isEmpty)
        cup->ChangeCupState(waterName);
    co_await Seconds(kTopUpSeconds);
    water_Tf->SetLocalScale(kNoStream);
}

void WaterMechine::StopFilling()
{
    addCoff.Stop();
    // Killed before the scale is set back, or it would go on stretching the stream.
    tween_bar.Kill();
    if (water_Tf)
        water_Tf->SetLocalScale(kNoStream);
}

} // namespace dewdrop
