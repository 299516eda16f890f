/*
 * Makes a cell for each listed app as soon as the data is there, then lets the cells ask for their
 * icons as they scroll into view. A cell that has asked leaves `items` but stays on the page, so
 * later checks have fewer to go through.
 */
#include "services/promo/MoreAppsView.h"

#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "services/promo/PromoIconManager.h"
#include "services/promo/PromoItem.h"

namespace dewdrop {

namespace {
/// How far below the viewport a cell already counts as in view.
constexpr float kLookAhead = 90;
} // namespace

DEW_REGISTER(MoreAppsView)

void MoreAppsView::Begin()
{
    if (PromoIconManager::Instance().Ready())
        DoInit();
    else
        PromoIconManager::Instance().OnReady.Add(this, &MoreAppsView::DoInit);
}

void MoreAppsView::DoInit()
{
    for (const PromoItemData& entry : PromoIconManager::Instance().GetMoreApps()) {
        items.push_back(AppItem::Make(tpl, container));
        items.back()->SetData(entry);
    }
    if (emptyHint)
        emptyHint->SetActive(items.empty());
    container->Get<Layout>()->Rebuild();
    // No scroll event has come yet, so the cells in view at the start are checked here.
    DoCheck();
    sr->onValueChanged.Add(this, [this](Vec2) { DoCheck(); });
    // Without this, a second `OnReady` would add the cells again.
    PromoIconManager::Instance().OnReady.Remove(this, &MoreAppsView::DoInit);
}

void MoreAppsView::DoCheck()
{
    const float height = RectTransform::Of(container->Parent())->Size().y;
    std::erase_if(items, [&](const Ref<AppItem>& cell) {
        // In a viewport 600 high, a cell at -900 in a content scrolled by 250 has y = -650. That
        // is 50 below the edge but within the look-ahead, so it asks.
        const float y = cell->object().LocalPosition().y + container->LocalPosition().y;
        const bool inView = y <= 0 && y + kLookAhead > -height;
        if (inView)
            cell->AskForIcon();
        return inView;
    });
}

} // namespace dewdrop
