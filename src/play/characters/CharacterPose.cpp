/*
 * Drives the face and the limbs of a character. Face changes go through ChangeFace, which obeys
 * the lock and stops the timer of a passing face; ChangeFaceAMinites then starts a new timer. Limb
 * turns are tweens whose angles come from the step moved, from sitting, or from relaxing to zero.
 */
#include "foundation/tools/RoutineUtils.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "play/bodyparts/CharaHandVessel.h"
#include "play/characters/Character.h"
#include "play/clothes/SetClothes.h"

namespace dewdrop {

namespace {

constexpr float kShortestFace = 2;
constexpr float kLongestFace = 4;

constexpr float kSwingSeconds = 0.2f;
constexpr float kRelaxSeconds = 0.5f;
constexpr float kSeatedLegAngle = 20;

// Degrees of swing for each unit that the character has moved in a frame, and their limits.
constexpr Vec2 kArmSwing{100, 200};
constexpr Vec2 kLegSwing{80, 130};
constexpr float kArmOutLimit = 90;
constexpr float kArmInLimit = 45;
constexpr float kLegLimit = 80;

} // namespace

float Character::ChangeFace(CharacterFace face)
{
    if (!canChangeFace)
        return 0;
    // Without this, the end of an earlier passing face could overwrite the new one. A locked face
    // returns before it, so its timer runs on.
    changeFace_Coro.Stop();
    nowFace = face;
    skanimFace->SetAnimation(0, EnumName(face), true);
    return skanimFace->DurationOf(EnumName(face));
}

void Character::ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange)
{
    if (!canChangeFace)
        return;
    // This must come before the timer is stored, because ChangeFace stops whatever changeFace_Coro
    // holds.
    ChangeFace(face);
    const float seconds = duration < 0 ? Random::Range(kShortestFace, kLongestFace) : duration;
    changeFace_Coro = RoutineUtils::StartRoutine_z(
        DelayToInvoke::DelayToInvokeDo(std::move(endOfChange), seconds));
}

void Character::ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange)
{
    ChangeFaceAMinites(face, skanimFace->DurationOf(EnumName(face)), std::move(endOfChange));
}

void Character::SmileBriefly(float seconds)
{
    // It ends on the resting face, whatever face came before, unless the face has been locked
    // meanwhile.
    ChangeFaceAMinites(CharacterFace::xiao, seconds,
                       {this, [this] { ChangeFace(CharacterFace::moren); }});
}

CharacterFace Character::GetNowFace() const
{
    return nowFace;
}

bool Character::IsPreoccupied() const
{
    return nowFace == CharacterFace::shuijiao || nowFace == CharacterFace::huazhuang;
}

void Character::SwingLimbs(Vec2 step)
{
    // A step of (0.1, 0.2) gives (10, 40): the left arm turns to 30, and the right one to -50, cut
    // to -45. The limits mirror each other, so both arms swing further outwards than inwards.
    const Vec2 arm = step * kArmSwing;
    if (lArm_Hand->IsFree())
        lArm_Hand->TurnArm(Clamp(arm.y - arm.x, -kArmOutLimit, kArmInLimit), kSwingSeconds);
    if (rArm_Hand->IsFree())
        rArm_Hand->TurnArm(Clamp(-arm.y - arm.x, -kArmInLimit, kArmOutLimit), kSwingSeconds);

    const Vec2 leg = step * kLegSwing;
    if (!WearsDress()) {
        TurnLegs(Clamp(leg.y - leg.x, -kLegLimit, kLegLimit),
                 Clamp(-leg.y - leg.x, -kLegLimit, kLegLimit), kSwingSeconds);
    }
}

void Character::SitDown()
{
    if (!WearsDress())
        TurnLegs(-kSeatedLegAngle, kSeatedLegAngle, kSwingSeconds);
}

void Character::ResetLimbsRotate()
{
    ResetArmRotate();
    TurnLegs(0, 0, kRelaxSeconds);
}

void Character::ResetArmRotate() const
{
    lArm_Hand->Relax(kRelaxSeconds);
    rArm_Hand->Relax(kRelaxSeconds);
}

void Character::TurnLegs(float left, float right, float seconds)
{
    // The old tweens go first, since two on one leg would pull it to different angles.
    LLeg_Tween.Kill();
    RLeg_Tween.Kill();
    LLeg_Tween = Tween::LocalRotateZ(LLeg_Tf, left, seconds);
    RLeg_Tween = Tween::LocalRotateZ(RLeg_Tf, right, seconds);
}

bool Character::WearsDress() const
{
    return setClothes->clothesType == clothesType::dress;
}

} // namespace dewdrop
