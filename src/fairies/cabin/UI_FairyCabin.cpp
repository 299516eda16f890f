/*
 * Gives each seat its type, records the open cabin in instance() and destroys the panel when it is
 * hidden. The seats reach back to it for templates, for the event that hides their bubbles and for
 * closing.
 */
#include "fairies/cabin/UI_FairyCabin.h"

#include "fairies/cabin/FC_Sit.h"
#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace dewdrop {

DEW_REGISTER(UI_FairyCabin)

Ref<UI_FairyCabin>& UI_FairyCabin::instance()
{
    return Service<Ref<UI_FairyCabin>>();
}

void UI_FairyCabin::LogSeatTap(FairyType type)
{
    // "taps on this type in the fairy cabin"
    MyFlurry::LogEvent(fmt::format("精灵小屋{}的点击次数", MyFlurry::NameOf(type)));
}

void UI_FairyCabin::Init()
{
    Base::Init();
    // Seat 0 gets the type with value 1, seat 1 the one with value 2, so the order of the seats
    // must follow the enum.
    for (int i = 0; i < std::ssize(sits); ++i)
        sits[i]->Init(this, static_cast<FairyType>(i + 1));

    FindHelper::FindChild<ScrollView>(this, "Scroll View")->onValueChanged.Add(this, [this](Vec2) {
        onHideCombinHint();
    });
    FindHelper::FindChild<Button>(panelTf, "closeBtn")->onClick.Add(this, [this] {
        AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
        HideUI();
    });
}

void UI_FairyCabin::Show(const PanelArgs& args)
{
    instance() = this;
    Base::Show(args);
    onClosePanel = args.onClose;
}

void UI_FairyCabin::Hide()
{
    // DestroyNow takes the member with it, so the callback is copied first and then runs with the
    // cabin already gone.
    const CallBack<> onClose = onClosePanel;
    object().DestroyNow();
    onClose();
}

void UI_FairyCabin::HideUI()
{
    GameUI::Instance().HideUI(this);
}

Ref<FC_Sit> UI_FairyCabin::SeatOf(FairyType type) const
{
    const auto seat = std::ranges::find(sits, type, &FC_Sit::fairyType);
    return seat == sits.end() ? nullptr : *seat;
}

} // namespace dewdrop
