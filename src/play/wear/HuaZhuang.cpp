/*
 * Runs a make-up tool while a finger holds it. The press starts the effect, a looping sound and
 * the `HitTou` routine, which waits for a head to stay within reach; the release stops all three.
 * When a head qualifies, `MakeUp` changes the character's face and takes the tool from the finger.
 * `isHitAllVessel` decides whether a release still looks for a vessel in the usual way.
 */
#include "play/wear/HuaZhuang.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/particles/ParticleSystem.h"
#include "play/bodyparts/CharaHandVessel.h"
#include "play/characters/Character.h"
#include "play/drop/HitSth.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

namespace {

constexpr float kReach = 1;
constexpr float kHoldSeconds = 0.2f;

} // namespace

DEW_REGISTER(HuaZhuang)

void HuaZhuang::Begin()
{
    Base::Begin();
    huaZhuangPoint = object().FindDeep("huaZhuangPoint");
    effect = ObjectOf(GetInChildren<ParticleSystem>(Search::All));
    if (effect)
        effect->SetActive(false);
    MyOnTouchDown.Add(this, &HuaZhuang::StartUse);
    MyOnTouchUp.Add(this, &HuaZhuang::EndUse);
}

void HuaZhuang::StartUse()
{
    // Armed again at each press, because `MakeUp` leaves it false.
    isHitAllVessel = true;
    if (effect)
        effect->SetActive(true);
    search = StartRoutine(HitTou());
    audioId = AudioManager::Instance().PlaySound(dragPlaySound, true);
}

void HuaZhuang::EndUse()
{
    if (effect)
        effect->SetActive(false);
    search.Stop();
    AudioManager::Instance().StopSound(audioId);
}

void HuaZhuang::ToHitAllVessel()
{
    if (isHitAllVessel)
        Base::ToHitAllVessel();
}

Ref<CharaVessel> HuaZhuang::HitTouOnDrag() const
{
    const Vec2 tip = (huaZhuangPoint ? *huaZhuangPoint : object()).Position();
    for (const Ref<CharaVessel>& head : CharaVessel::AllOfKind(_MyTitleEnum::characters_Tou)) {
        // The order of `AllOfKind` decides between two heads in reach: the first that passes is
        // taken.
        if (head->Chara() && !head->Chara()->IsPreoccupied() &&
            Distance(head->HitPointTf()->Position(), tip) < kReach)
            return head;
    }
    return {};
}

Routine HuaZhuang::HitTou()
{
    Ref<CharaVessel> head;
    do {
        head = HitTouOnDrag();
        // Two samples 0.2 s apart must give the same head. If the first finds A and the second B
        // or none, the loop starts over; what happens between the samples is not seen.
        co_await Seconds(kHoldSeconds);
    } while (!head || head != HitTouOnDrag());
    MakeUp(*head);
}

void HuaZhuang::MakeUp(CharaVessel& head)
{
    AudioManager::Instance().PlaySound(SoundType::huaZhuang);
    ObjectPool::Instance().CreateObject(MyGlobal::Smoke_HuaZhuang(), head.HitPointTf()->Position());

    const Ref<Character> character = head.Chara();
    // `washOff` lifts the lock before it asks for the `moren` face, mirroring the order below,
    // where the make-up goes on before the face is locked.
    const auto washOff = [character] {
        character->SetFaceCanChanged(true);
        character->ChangeFace(CharacterFace::moren);
    };
    character->ChangeFaceAMinites(CharacterFace::huazhuang, {character, washOff});
    character->SetFaceCanChanged(false);

    // Cleared before the item is put down, so that `ToHitAllVessel` does nothing for this release
    // and the tool is left for the hand.
    isHitAllVessel = false;
    TouchFrame& touches = TouchFrame::Instance();
    --touches.fingerCount;
    touches.RemoveTouchItem_Up(this);
    HitSth::_HitHand(ObjectOf(character->lArm_Hand), object());
}

} // namespace dewdrop
