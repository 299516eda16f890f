/*
 * Shows a row of promoted apps and runs the dots' animation. The cells are made once, at the first
 * showing that has apps to list, and later showings put new apps into the same cells.
 */
#include "services/promo/LoadingPromoPage.h"

#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "services/promo/PromoIconManager.h"
#include "services/promo/PromoItem.h"

namespace dewdrop {

namespace {
constexpr int kDotCount = 3;
constexpr float kDotSeconds = 0.5f;
constexpr float kWidestRow = 1860;
} // namespace

DEW_REGISTER(LoadingPromoPage)

void LoadingPromoPage::Show()
{
    SetActive(true);
    const std::vector<PromoItemData> list = PromoIconManager::Instance().GetLoadingPromo();
    if (items.empty() && !list.empty())
        MakeCells(list.size());
    // A later list may differ in length from the one the cells were made for, so the shorter of
    // the two sets the bound.
    for (std::size_t i = 0; i < std::min(list.size(), items.size()); ++i) {
        items[i]->SetData(list[i]);
        items[i]->AskForIcon();
        items[i]->CountAppearance();
    }
}

void LoadingPromoPage::MakeCells(std::size_t count)
{
    const Ref<Object> container = Find("games");
    container->SetActive(true);
    while (items.size() < count)
        items.push_back(IconItem::Make(Find("item"), container));
    // The width read below is right only once the new cells are laid out.
    container->Get<Layout>()->Rebuild();
    // A row 2480 wide is scaled to 0.75; one of 1860 or less keeps its size.
    container->SetLocalScale(std::min(1.f, kWidestRow / RectTransform::Of(container)->Size().x));
}

void LoadingPromoPage::Begin()
{
    HideDots();
}

void LoadingPromoPage::Tick()
{
    time += DeltaTime();
    // After 0.25 seconds the dot is half visible. The clamp holds it at full when a frame
    // overshoots.
    dots.at(dotInx)->color = kWhite.WithAlpha(Clamp01(time / kDotSeconds));
    if (time < kDotSeconds)
        return;
    time = 0;
    dotInx = (dotInx + 1) % kDotCount;
    if (dotInx == 0)
        HideDots();
}

void LoadingPromoPage::HideDots()
{
    for (const Ref<Image>& dot : dots)
        dot->color = kWhite.WithAlpha(0);
}

} // namespace dewdrop
