/*
 * A gift box swells up from nothing, pulses to invite presses, and at the third one hands over its
 * reward and destroys itself. SetTarFurn or SetRewaedCoin stores the reward and starts the pulse
 * through Appear; OnClick counts the presses and then opens the box by its reward type. The
 * growth, the pulse and the squash share scaleTween, so a press must stop the running motion
 * before it starts another.
 */
#include "house/rooms/FurnGiftBox.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "play/effects/Effect.h"

namespace dewdrop {
namespace {

constexpr int kPressesToOpen = 3;
constexpr float kPulseHigh = 1.1f, kPulseLow = 0.9f, kSquashed = 0.8f;
constexpr float kUnpackSeconds = 0.3f;
constexpr float kSparkleScale = 2;
constexpr Vec3 kJustInFront{0, 0, -0.1f};

void SparkleAt(Vec3 place)
{
    const auto sparkle =
        ObjectPool::Instance().CreateObject(MyGlobal::ChangeClothes_Effect(), place + kJustInFront);
    // The reward does not depend on the sparkle, so without one the opening simply goes on.
    if (!sparkle)
        return;
    sparkle->SetLocalScale(kSparkleScale);
    if (const auto renderer = sparkle->Get<Renderer>())
        renderer->sortingOrder = 0;
    // Changed like this, it must not go back to the pool.
    if (const auto effect = sparkle->Get<Effect>())
        effect->DelayDestroy(Effect::DestroyType::destroy, effect->delayTime);
}

} // namespace

DEW_REGISTER(FurnGiftBox)

void FurnGiftBox::Prepare()
{
    OnPressDown.Add(this, &FurnGiftBox::OnClick);
}

void FurnGiftBox::SetTarFurn(Ref<Object> base)
{
    furnBaseTf = base;
    base->SetActive(false);
    Appear(GiftRewardType::furn);
}

void FurnGiftBox::SetRewaedCoin(int coins)
{
    rewardCoinNum = coins;
    Appear(GiftRewardType::coin);
}

void FurnGiftBox::Appear(GiftRewardType reward)
{
    rewardType = reward;
    // From zero, the first stretch of the hint doubles as the box's entrance.
    object().SetLocalScale(0);
    DoHintScale();
}

void FurnGiftBox::DoHintScale()
{
    scaleTween.Kill();
    // After a press this starts from wherever the squash ended. It takes half a second to reach
    // 1.1, then swings between 1.1 and 0.9, a second each way, until it is killed.
    scaleTween = Tween::Scale(this, kPulseHigh, 0.5f).OnComplete(this, [this] {
        scaleTween = Tween::Scale(this, kPulseLow, 1)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(kForever, LoopType::Yoyo);
    });
}

void FurnGiftBox::OnClick()
{
    if (++clickTimes < kPressesToOpen) {
        scaleTween.Kill();
        // Two yoyo loops go down to 0.8 and back, 0.2 seconds in all, before the pulse takes over
        // again.
        scaleTween = Tween::Scale(this, kSquashed, 0.1f)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(2, LoopType::Yoyo)
                         .OnComplete({this, &FurnGiftBox::DoHintScale});
        return;
    }
    // The box lasts to the end of the frame, in which a second finger could open it again.
    canClick = false;
    if (rewardType == GiftRewardType::coin)
        OpenGift_Coin();
    else if (rewardType == GiftRewardType::furn)
        OpenGift_Furn();
    // The callback below is a member of this box, and can still run because the box is not gone
    // until the frame ends.
    object().Destroy();
    onOpenedFurnGift();
}

void FurnGiftBox::OpenGift_Furn()
{
    AudioManager::Instance().PlaySound(SoundType::openFurnGiftBox);
    // The object's name is the key to its saved entry. With an unknown name or no entry, no flag
    // is set, but the furniture still appears.
    if (const auto piece = ParseEnum<FurnBaseNameType>(furnBaseTf->Name())) {
        if (auto* unlock =
                SavedRecord().FindFurniture(MyGlobal::Instance().ActiveScene_Enum, *piece))
            unlock->isOpenGiftBox = true;
    }
    SaveReadInfo::Instance().CreateJson();
    MyEvent::Instance().onOpenedFurnGift(this);

    furnBaseTf->SetActive(true);
    furnBaseTf->SetLocalScale(0);
    Tween::Scale(furnBaseTf, 1, kUnpackSeconds);
    SparkleAt(object().Position());
}

void FurnGiftBox::OpenGift_Coin()
{
    MyEvent::Instance().onOpenedFurnGift(this);
    // The collider gives only x and y, so the depth is taken from the box.
    const Vec3 centre{Get<Collider>()->Bounds().Center(), object().Position().z};
    GameUI::Instance().coinPanel->GetCoinEff(rewardCoinNum, centre);
    ObjectPool::Instance().CreateObject(MyGlobal::BigSmoke_Effect(), centre);
}

} // namespace dewdrop
