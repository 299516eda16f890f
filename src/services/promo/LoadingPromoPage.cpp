#include "services/promo/LoadingPromoPage.h"

#include "platform/ui/Image.h"

namespace dewdrop {

namespace {
constexpr int kDotCount = 3;
constexpr float kDotSeconds = 0.5f;
} // namespace

DEW_REGISTER(LoadingPromoPage)

void LoadingPromoPage::Show()
{
    SetActive(true);
}

void LoadingPromoPage::Begin()
{
    HideDots();
}

void LoadingPromoPage::Tick()
{
    time += DeltaTime();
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
