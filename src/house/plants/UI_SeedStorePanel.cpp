/*
 * Offers seed buttons and passes the chosen seed on as an event, together with the id of the field
 * that the store was opened for. Init wires the buttons once and Show notes the field; the panel
 * plants nothing itself.
 */
#include "house/plants/UI_SeedStorePanel.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/MyExtension.h"
#include "platform/ui/Button.h"

namespace dewdrop {
namespace {

constexpr std::string_view kClosedSeedStore = "种子商店关闭按钮的点击人数";

} // namespace

DEW_REGISTER(UI_SeedStorePanel)

void UI_SeedStorePanel::Init()
{
    Base::Init();
    MyExtension::FindInChild<Button>(this, "btnClose")->onClick.Add(this, [this] {
        MyFlurry::LogEvent(kClosedSeedStore);
        AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
        GameUI::Instance().HideUI(this);
    });

    seedTfs = MyExtension::FindInChild(this, "seeds")->Children();
    for (const Ref<Object>& button : seedTfs) {
        // The buttons' order in the scene must match the enum: the first, at index 0, stands for
        // value 1. Moving a button changes the seed it gives.
        const auto seed = static_cast<FairyFoodType>(button->SiblingIndex() + 1);
        button->Get<Button>()->onClick.Add(this, [this, seed] { SeedClick(seed); });
    }
    ShowAllSeedsOwned();
}

void UI_SeedStorePanel::ShowAllSeedsOwned()
{
    for (const Ref<Object>& button : seedTfs) {
        // Each button needs both children in this order, the locked look first.
        button->Child(0)->SetActive(false);
        button->Child(1)->SetActive(true);
    }
}

void UI_SeedStorePanel::Show(const PanelArgs& args)
{
    Base::Show(args);
    fieldId = args.fieldId;
}

void UI_SeedStorePanel::SeedClick(FairyFoodType seed)
{
    DontDestory::PlayClickSound();
    // The PlantField with this id starts to sow, provided it is idle and not busy.
    MyEvent::Instance().OnSeedSelected(seed, fieldId);
    GameUI::Instance().HideUI(this);
}

} // namespace dewdrop
