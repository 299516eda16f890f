/*
 * Swings a character into a hanging pose on the side of the rope where it was let go.
 * HowDoInVessel replaces the plain landing and goes by the character's own local position, not by
 * the drop position. BackScene runs the same steps again, and leaving or BackBan clears the hang
 * flags.
 */
#include "play/holders/Vessel_Rope.h"

#include "foundation/tools/MyExtension.h"
#include "play/bodyparts/CharaHandVessel.h"
#include "play/characters/Character.h"

namespace dewdrop {
namespace {

// The pose on the right of the rope; on its left everything is mirrored.
constexpr float kBodyAngle = -22, kArmAngle = -80;
constexpr float kBesideRope = 0.15f;

void LetGo(Ref<Goods> item)
{
    // Both hands are cleared, as the rope does not record which one held on.
    if (const Ref<Character> character = item.As<Character>())
        character->lArm_Hand->isHang = character->rArm_Hand->isHang = false;
}

} // namespace

DEW_REGISTER(Vessel_Rope)

Vessel_Rope::Vessel_Rope()
{
    Mytitle = _MyTitleEnum::justCharacter;
    onlyInclude = true;
    pointCount = 2;
    putInEase.reset();
}

void Vessel_Rope::Begin()
{
    onChildRemoved.Add(this, &LetGo);
}

void Vessel_Rope::HowDoInVessel(Ref<Goods> item, Vec3 /*dropPos*/)
{
    const Ref<Character> character = item.As<Character>();
    if (!character)
        return;
    const Vec3 top = object().Child(0)->LocalPosition();
    const Vec3 bottom = object().Child(1)->LocalPosition();
    const Vec3 from = character->object().LocalPosition();
    const bool onTheRight = from.x >= top.x;
    const float side = onTheRight ? 1 : -1;

    character->moveX_Tween.Kill();
    character->moveY_Tween.Kill();
    MyExtension::SetLocalPosZ(character, top.z);
    character->LocalRotateTo(side * kBodyAngle, duration);
    // With the ends at 1 and -2, a character let go at 3 hangs at 1; between the ends it keeps its
    // height.
    character->LocalMoveTo({side * kBesideRope, Clamp(from.y, bottom.y, top.y), top.z}, duration);

    const Ref<CharaHandVessel> hand = onTheRight ? character->lArm_Hand : character->rArm_Hand;
    hand->isHang = true;
    hand->TurnArm(side * kArmAngle, duration);
}

void Vessel_Rope::BackBan(Ref<Goods> chara)
{
    LetGo(chara);
}

void Vessel_Rope::BackScene(Ref<Goods> chara)
{
    HowDoInVessel(chara, chara->object().Position());
}

} // namespace dewdrop
