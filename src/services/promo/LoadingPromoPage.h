#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace dewdrop {

class Image;
class PromoItem;

/// The loading overlay's promo page: a row of promoted apps, and three dots that light up one after
/// another.
class LoadingPromoPage final : public Component {
public:
    DEW_COMPONENT(Component, dots, scenery)

    using IconItem = PromoItem;

    /// Activates the page and fills it with a fresh mix of apps.
    void Show();
    /// Without its scenery the page is just the row, to lie over the progress panel.
    void ShowScenery(bool show) { scenery->SetActive(show); }

    void Begin() override;
    void Tick() override;

private:
    void MakeCells(std::size_t count);
    void HideDots();

    std::vector<Ref<Image>> dots;
    Ref<Object> scenery;

    std::vector<Ref<IconItem>> items;
    int dotInx = 0;
    float time = 0;
};

} // namespace dewdrop
