/*
 * Runs three tappable screens. Two of them flip a flag and loop the matching animation, and the
 * third steps through a list of sprites. Each Begin applies the starting state through the same
 * method that a tap uses, so flag and picture agree from the start.
 */
#include "house/props/Screens.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {

namespace {

void ShowPower(Ref<SkeletonAnimation> screen, bool on)
{
    screen->SetAnimation(0, on ? "dian" : "moren", true);
}

} // namespace

DEW_REGISTER(Click_xdt)
DEW_REGISTER(SurgeryComputer)
DEW_REGISTER(SwitchScreen)

void Click_xdt::Begin()
{
    Base::Begin();
    skAnim = GetInChildren<SkeletonAnimation>();
    OnPressClick.Add(this, [this] { SetOpenClose(!isOpened); });
    SetOpenClose(isOpened);
}

void Click_xdt::SetOpenClose(bool open)
{
    isOpened = open;
    ShowPower(skAnim, open);
}

void SurgeryComputer::Begin()
{
    Base::Begin();
    skAnim = GetInChildren<SkeletonAnimation>();
    OnPressClick.Add(this, [this] { SetOpenClose(!isOpen); });
    SetOpenClose(isOpen);
}

void SurgeryComputer::SetOpenClose(bool open)
{
    isOpen = open;
    ShowPower(skAnim, open);
    lightTf->SetActive(open);
}

void SwitchScreen::Begin()
{
    Base::Begin();
    OnPressClick.Add(this, &SwitchScreen::ChangeScreen);
    ShowEntry(false);
}

void SwitchScreen::ChangeScreen()
{
    // With three sprites, index 2 goes back to 0. An empty list also gives 0, which ShowEntry
    // treats as unlisted.
    if (++nowIndex >= std::ssize(screenSprs))
        nowIndex = 0;
    ShowEntry(true);
}

void SwitchScreen::ShowEntry(bool withEyes) const
{
    const bool listed = nowIndex >= 0 && nowIndex < std::ssize(screenSprs);
    screen_SR->sprite = listed ? screenSprs[nowIndex] : Sprite();
    // The eyes need a tap that lands on an empty entry; at the start they stay hidden even if the
    // entry is empty.
    if (eye_Obj)
        eye_Obj->SetActive(withEyes && !screen_SR->sprite);
}

} // namespace dewdrop
