/*
 * Takes an egg from waiting to hatching. After InitEggData it waggles and can be tapped; each tap
 * shows the next crack and wobbles the egg, and after the last one it is handed to the room's
 * hatchEggCtrl. InitEggSpr alone gives an egg that is only a picture. Waggle and wobble share
 * rotateSeq, so each kills the one before it.
 */
#include "fairies/eggs/FairyEgg.h"

#include "fairies/eggs/FairyRoom.h"
#include "fairies/eggs/HatchEggCtrl.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "platform/render/SpriteRenderer.h"
#include "play/touch/InputLock.h"

#include <array>

namespace dewdrop {
namespace {

constexpr Vec2 kSquashed{1.03f, 0.98f};
constexpr Vec2 kStretched{0.98f, 1.03f};
constexpr float kWagglePause = 3;
constexpr std::array kTapSounds{SoundType::clickEgg13, SoundType::clickEgg24, SoundType::clickEgg13,
                                SoundType::clickEgg24};

/// A crack needs its full strength to show on these shells.
constexpr std::array kDarkShells{FairyType::a2, FairyType::b2, FairyType::b4,
                                 FairyType::d3, FairyType::e1, FairyType::ng1};
constexpr float kSoftCrackAlpha = 0.6f;

/// A lean to one side, three swings, and back upright; the times are in seconds.
struct Rocking {
    float degrees, lean, swing, settle;
};
constexpr Rocking kWaggle{15, 0.4f, 0.4f, 0.4f};
constexpr Rocking kWobble{10, 0.15f, 0.1f, 0.2f};

Tween Rock(Object& egg, const Rocking& how)
{
    return Tween::Sequence(egg)
        .Append(Tween::LocalRotateZ(egg, how.degrees, how.lean))
        .Append(Tween::LocalRotateZ(egg, -how.degrees, how.swing)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(3, LoopType::Yoyo))
        .Append(Tween::LocalRotateZ(egg, 0, how.settle).SetEase(Ease::InOutSine));
}

} // namespace

DEW_REGISTER(FairyEgg)

Sprite FairyEgg::SpriteOf(FairyType type)
{
    // The sprite is looked up by the enumerator's name, so renaming a type means renaming its
    // picture in the atlas.
    return Sprite::Find("fairyEgg/fairyEggAtlas", EnumName(type));
}

void FairyEgg::Prepare()
{
    eggSR = FindHelper::FindChild<SpriteRenderer>(this, "egg");
    shadow = Find("shadow");
    OnPressClick.Add(this, &FairyEgg::MouseClick);
}

void FairyEgg::Begin()
{
    Base::Begin();
    eggSR->object().SetLocalScale(kSquashed);
    // The random length and starting point keep eggs that lie side by side from breathing in step.
    Tween::Scale(eggSR, kStretched, Random::Range(1.3f, 1.5f))
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo)
        .Goto(Random::Range(0.f, 2.f));
}

void FairyEgg::LateTick()
{
    // The rocking turns the whole object, shadow included, so the shadow is set level again in
    // each frame.
    shadow->SetRotation(0);
}

void FairyEgg::InitEggSpr(FairyType type)
{
    fairyType = type;
    eggSR->sprite = SpriteOf(type);
    canClick = false;
}

void FairyEgg::InitEggData(FairyType type)
{
    InitEggSpr(type);
    // InitEggSpr switches taps off, so this has to follow it.
    canClick = true;
    EggWaggle();
    MyEvent::Instance().onFairyEggReadyHatch(this);
}

void FairyEgg::EggWaggle()
{
    rotateSeq.Kill();
    // A round lasts 5 s, 2 of rocking and 3 of pause.
    rotateSeq = Rock(object(), kWaggle)
                    .AppendInterval(kWagglePause)
                    .SetLoops(kForever)
                    .SetDelay(Random::Range(1.5f, 3.f));
}

void FairyEgg::MouseClick()
{
    // A finger that came down before a room switch can still lift behind the loading overlay.
    if (DontDestory::Instance().IsSwitching())
        return;
    // The old count is the index of the crack and the sound, the new one the number of taps so
    // far. With four cracks, the fourth tap has index 3 and makes the count 4, which is the last
    // tap.
    const int tap = clickTimes++;
    if (tap < std::ssize(kTapSounds))
        AudioManager::Instance().PlaySound(kTapSounds[tap]);
    canClick = false;
    ShowCrack(tap);

    const bool isLastTap = clickTimes >= std::ssize(splitSRs);
    // Input stays locked through the final wobble, until CreatFairy unlocks it.
    if (isLastTap)
        LockInput();
    rotateSeq.Kill();
    rotateSeq = Rock(object(), kWobble).OnComplete(this, [this, isLastTap] {
        if (isLastTap) {
            CreatFairy();
            return;
        }
        // Taps count again only after the wobble, and the waggle has to be started anew because
        // the tap killed it.
        canClick = true;
        EggWaggle();
    });
}

void FairyEgg::ShowCrack(int index)
{
    const bool isDark = std::ranges::count(kDarkShells, fairyType) > 0;
    for (int i = 0; i < std::ssize(splitSRs); ++i) {
        // Only the crack of this tap stays visible, so each picture has to contain the damage of
        // the earlier ones.
        splitSRs[i]->SetActive(i == index);
        splitSRs[i]->color.a = isDark ? 1 : kSoftCrackAlpha;
    }
}

void FairyEgg::CreatFairy()
{
    UnlockInput();
    GetInParent<FairyRoom>()->hatchEggCtrl->HatchEgg(this);
}

} // namespace dewdrop
