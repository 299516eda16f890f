/*
 * Sets a vessel up for one character, moves it to the rest point and switches its sleeping look
 * with the add and remove events. The quilt is separate: it turns on taps whether or not anyone
 * lies in the bed.
 */
#include "house/props/Bed_Vessel.h"

#include "foundation/tools/FindHelper.h"
#include "play/characters/Character.h"
#include "play/drop/HitSth.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

namespace {

constexpr float kLieDownSeconds = 0.3f;
constexpr float kQuiltSeconds = 0.5f;

} // namespace

DEW_REGISTER(Bed_Vessel)

Bed_Vessel::Bed_Vessel()
{
    Mytitle = _MyTitleEnum::justCharacter;
    maxCount = 1;
    pointCount = 1;
    onlyInclude = true;
}

void Bed_Vessel::Begin()
{
    z_Particle = FindHelper::FindChild(this, "Z_Particle");
    onChildAdded.Add(this, [this](Ref<Goods> item) { SetAsleep(item, true); });
    onChildRemoved.Add(this, [this](Ref<Goods> item) { SetAsleep(item, false); });
    // A bed without a quilt needs no MyCollButton, as it is looked up only after this check.
    if (!quilt)
        return;
    myCollButton = Get<MyCollButton>();
    myCollButton->OnPressClick.Add(this, &Bed_Vessel::TurnQuilt);
}

void Bed_Vessel::HowDoInVessel(Ref<Goods> item, Vec3 /*dropPos*/)
{
    // With a single point the bed's first child marks the place; otherwise the bed's own position
    // is used.
    const Ref<Object> restPoint = pointCount == 1 ? object().Child(0) : Ref<Object>(&object());
    const Vec2 rest = object().WorldToLocal(restPoint->Position());
    // A move still running would pull the item towards its old goal at the same time.
    item->move_Tween.Kill();
    // Listeners to onChildAddedFin hear of the item only when the 0.3 seconds are over and it lies
    // in place.
    item->move_Tween = Tween::LocalMove(item, rest, kLieDownSeconds).OnComplete(this, [=, this] {
        onChildAddedFin(item);
    });
    item->LocalRotateTo(restPoint->LocalRotation(), kLieDownSeconds);
    HitSth::SortingGoods(this, restPoint->Position(), item);
}

void Bed_Vessel::SetAsleep(Ref<Goods> sleeper, bool asleep) const
{
    if (z_Particle)
        z_Particle->SetActive(asleep);
    if (const Ref<Character> character = sleeper.As<Character>()) {
        character->ChangeFace(asleep ? CharacterFace::shuijiao : CharacterFace::moren);
        character->SetBodyVesselCanUse(!asleep);
    }
}

void Bed_Vessel::TurnQuilt()
{
    isOpened = !isOpened;
    // No taps for the half second of the tween, so that two turns cannot overlap.
    myCollButton->canClick = false;
    Tween::Scale(quilt, isOpened ? openScale : Vec2(1), kQuiltSeconds).OnComplete(this, [this] {
        myCollButton->canClick = true;
    });
}

} // namespace dewdrop
