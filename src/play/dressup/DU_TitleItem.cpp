/*
 * Runs a tab of the dress-up panel: a tap is logged, switches the panel to the tab's part and
 * plays a sound. The tab does not select itself in OnClick; SetSele changes its picture when
 * called from outside.
 */
#include "play/dressup/DU_TitleItem.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "play/dressup/UI_DressUpPanel.h"

namespace dewdrop {

namespace {

/// "Taps on the dress-up tab for ...".
std::string_view TapEventOf(ClothesPartType part)
{
    switch (part) {
    case ClothesPartType::hat: return "换装头饰按钮的点击次数";
    case ClothesPartType::glasses: return "换装面饰按钮的点击次数";
    case ClothesPartType::suit: return "换装连衣按钮的点击次数";
    case ClothesPartType::jacket: return "换装上衣按钮的点击次数";
    case ClothesPartType::pants: return "换装下衣按钮的点击次数";
    case ClothesPartType::wing: return "换装背饰按钮的点击次数";
    default: return "";
    }
}

} // namespace

DEW_REGISTER(DU_TitleItem)

void DU_TitleItem::Prepare()
{
    // The picture it starts with serves as the unselected one, so this must run before SetSele
    // first replaces it.
    unSeleSpr = Get<Image>()->sprite;
    Get<Button>()->onClick.Add(this, &DU_TitleItem::OnClick);
}

void DU_TitleItem::SetSele(bool selected)
{
    Get<Image>()->sprite = selected ? seleSpr : unSeleSpr;
}

void DU_TitleItem::OnClick()
{
    const Ref<UI_DressUpPanel> panel = UI_DressUpPanel::instance();
    // Without an open panel the tap is neither logged nor heard.
    if (!panel)
        return;
    MyFlurry::LogEvent(TapEventOf(partType));
    panel->SwitchTitle(partType);
    AudioManager::Instance().PlaySound(SoundType::switchTitle);
}

} // namespace dewdrop
