/*
 * Gives an arriving Food a smoke effect, unless it already steams, and keeps one sizzle for the
 * whole grill. The sound starts with such an arrival, or on activation with items already there.
 * It stops when the last item leaves or the grill is deactivated.
 */
#include "play/holders/BarbecueVessel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "play/food/Food.h"

namespace dewdrop {

namespace {

bool IsSteaming(const Food& food, const std::string& smokeName)
{
    // A hidden smoke does not count, so a food whose smoke was switched off gets another.
    return std::ranges::any_of(food.object().Children(), [&](const Ref<Object>& child) {
        return child->ActiveSelf() && child->Name().find(smokeName) != std::string::npos;
    });
}

} // namespace

DEW_REGISTER(BarbecueVessel)

void BarbecueVessel::Begin()
{
    onChildAdded.Add(this, &BarbecueVessel::Heat);
    onChildRemoved.Add(this, [this](Ref<Goods>) {
        // The leaving item is already off the list here.
        if (childGoodss().empty())
            StopSizzle();
    });
}

void BarbecueVessel::Activate()
{
    if (!childGoodss().empty())
        StartSizzle();
}

void BarbecueVessel::Heat(Ref<Goods> item)
{
    const Ref<Food> food = item.As<Food>();
    if (!food)
        return;
    const Template hotSmoke = MyGlobal::HotSmoke_Effect();
    if (!IsSteaming(*food, hotSmoke.Name())) {
        const Vec3 centre(food->Bounds().Center(), food->object().Position().z);
        const Ref<Object> smoke =
            ObjectPool::Instance().CreateObject(hotSmoke, centre, food->object());
        food->onFoodRebuild.Add(smoke, [smoke](Ref<Food> rebuilt) {
            // By now the pool may have given the smoke to another food.
            if (smoke->IsWithin(rebuilt->object()))
                smoke->SetActive(false);
        });
    }
    StartSizzle();
}

void BarbecueVessel::StartSizzle()
{
    // A negative id means that no sound is held; a second food finds the id set and starts none.
    if (soundId < 0)
        soundId = AudioManager::Instance().PlaySound(soundType, true);
}

void BarbecueVessel::StopSizzle()
{
    if (const Ref<AudioManager> audio = AudioManager::Existing())
        audio->StopSound(std::exchange(soundId, -1));
}

} // namespace dewdrop
