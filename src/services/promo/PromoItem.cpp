/*
 * Fills a promo cell and answers its taps. `Make` comes first, as it finds the image that
 * `SetData` hides; `AskForIcon` then requests the icon of the app set last. A cell can be given
 * another app at any time, so a late icon is matched by its address.
 */
#include "services/promo/PromoItem.h"

#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/native/QuenUtils.h"
#include "services/promo/PromoIconManager.h"
#include "services/promo/data/LocalFileManager.h"

namespace dewdrop {

namespace {
constexpr const char* kAppearedEvent = "出现的次数";
constexpr const char* kTappedEvent = "点击的次数";
} // namespace

DEW_REGISTER(PromoItem)

Ref<PromoItem> PromoItem::Make(Ref<Object> tpl, Ref<Object> container)
{
    const Ref<PromoItem> cell = Template(tpl).Instantiate(container)->Get<PromoItem>();
    // A copy of a template that is switched off would otherwise stay hidden.
    cell->SetActive(true);
    cell->icon = cell->Find("icon")->Get<Image>();
    cell->Get<Button>()->onClick.Add(cell, [cell] { cell->OnTap(); });
    return cell;
}

void PromoItem::SetData(PromoItemData entry)
{
    dataSource = std::move(entry);
    // The former app's icon would otherwise stand over the new app's link until the new icon
    // comes.
    icon->SetEnabled(false);
}

void PromoItem::AskForIcon()
{
    const auto onIconLoaded = [this, uri = dataSource.iconUri](Sprite sprite) {
        // The cell may have been given another app since it asked.
        if (uri != dataSource.iconUri)
            return;
        icon->sprite = std::move(sprite);
        icon->SetEnabled(true);
    };
    // The callback may run within this call, when the icon's texture is still in use elsewhere, or
    // much later, after a download.
    LocalFileManager::Instance().Get(dataSource.iconUri).GetIcon({this, onIconLoaded});
}

void PromoItem::CountAppearance() const
{
    // The app's name is part of the event's name, so each app is counted separately.
    PromoIconManager::Instance().LogEvent(eventPrefix + dataSource.name + kAppearedEvent);
}

void PromoItem::OnTap() const
{
    QuenUtils::OpenInStore(dataSource.link);
    PromoIconManager::Instance().LogEvent(eventPrefix + dataSource.name + kTappedEvent);
}

} // namespace dewdrop
