/*
 * Slides the character drawer up and down and keeps its two buttons in step. OpenBanshi raises it
 * and starts a countdown that closes it again; CloseBanShi lowers it, and FinishClosing then stows
 * it far below. isBanShiOpen stays true until that last step, so a close can be replaced by a
 * quicker one while it is still sliding. Room changes close the drawer without any slide.
 */
#include "play/characters/BanShi.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "play/characters/FitScroll.h"

namespace dewdrop {

namespace {

// In pixels.
constexpr float kOpenRise = 223;
/// Far enough away for no drop to reach the characters in the closed drawer.
constexpr float kStowedRise = -2000;

constexpr float kSlideSeconds = 0.5f;
constexpr float kCloseDelay = 0.1f;
constexpr float kIdleSeconds = 10;
/// Lets a closing drawer finish first, which brings the open button back.
constexpr float kButtonDelay = 0.01f;

} // namespace

DEW_REGISTER(BanShi)

void BanShi::Begin()
{
    open_Btn = object().FindDeep("Open_Btn")->Get<Button>();
    close_Btn = object().FindDeep("Close_Btn")->Get<Button>();
    drawer = close_Btn->object().Parent();
    // Must be read before PlaceDrawer moves the drawer, because the later positions are all
    // measured from it.
    start_V3 = drawer->LocalPosition();
    PlaceDrawer(kStowedRise);

    MyEvent::Instance().LoadSceneDone.Add(this, [this](SceneNameType room) {
        ShowHideBanshi(std::ranges::count(MyGlobal::Instance().hideBanshiScenes, room) == 0);
    });
    MyEvent::Instance().GetMyData.Add(this, [this] { CloseBanShi(0, 0); });
    open_Btn->onClick.Add(this, &BanShi::OpenBanshi);
    close_Btn->onClick.Add(this, [this] {
        AudioManager::Instance().PlaySound(SoundType::closeBanshi);
        CloseBanShi(kSlideSeconds, kCloseDelay);
    });
}

void BanShi::OpenBanshi()
{
    AudioManager::Instance().PlaySound(SoundType::openBanshi);
    open_Btn->SetActive(false);
    // Brings the drawer from its stowed place to just its closed position first. Otherwise the
    // slide would have to cover the 2000 pixels as well in the same half second.
    PlaceDrawer(0);
    slide.Kill();
    slide = Tween::LocalMoveY(drawer, start_V3.y + kOpenRise, kSlideSeconds);
    MyGlobal::Instance().MoveY(true, kSlideSeconds);
    CloseBanshi_Coro();
    isBanShiOpen = true;
}

void BanShi::CloseBanShi(float duration, float delay)
{
    // Closing a closed drawer would move the room down again and bring back the open button.
    if (!isBanShiOpen)
        return;
    // The countdown must not start a second close during this one.
    closeBanshi_Corotine.Stop();
    // Stays off until FinishClosing, so that another tap cannot restart the slide.
    close_Btn->interactable = false;
    MyGlobal::Instance().MoveY(false, duration);
    slide.Kill();
    slide = Tween::LocalMoveY(drawer, start_V3.y, duration)
                .SetDelay(delay)
                .OnComplete({this, &BanShi::FinishClosing});
}

void BanShi::FinishClosing()
{
    // Undoes what opening and closing did to the buttons. The drawer is stowed only now, after the
    // slide has been seen to its end.
    close_Btn->interactable = true;
    open_Btn->SetActive(true);
    PlaceDrawer(kStowedRise);
    isBanShiOpen = false;
}

void BanShi::CloseBanshi_Coro()
{
    // Stops the countdown of an earlier opening, which could otherwise close the drawer too soon.
    // The 10 seconds count from the latest opening.
    closeBanshi_Corotine.Stop();
    closeBanshi_Corotine = RoutineUtils::DelayCall(
        this, kIdleSeconds, [this] { CloseBanShi(kSlideSeconds, kCloseDelay); });
}

void BanShi::ShowHideBanshi(bool isShow)
{
    // FinishClosing shows the open button whatever the room, so isShow has to be applied after it.
    CloseBanShi(0, 0);
    RoutineUtils::DelayCall(this, kButtonDelay, [this, isShow] { open_Btn->SetActive(isShow); });
}

void BanShi::PlaceDrawer(float rise) const
{
    drawer->SetLocalPosition(start_V3 + Vec3(0, rise, 0));
}

Ref<FitScroll> BanShi::FitScroll() const
{
    return GetInChildren<dewdrop::FitScroll>();
}

Ref<ScrollView> BanShi::BanScrollRect() const
{
    return GetInChildren<ScrollView>();
}

Ref<Collider> BanShi::BanBoxColl2D() const
{
    return object().FindDeep("Ban")->Get<Collider>();
}

} // namespace dewdrop
