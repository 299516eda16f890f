#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace dewdrop {

class Image;

/// The loading overlay's promo page, with three dots that light up one after another.
class LoadingPromoPage final : public Component {
public:
    DEW_COMPONENT(Component, dots)

    /// Activates the page and fills it with the promoted apps.
    void Show();

    void Begin() override;
    void Tick() override;

private:
    void HideDots();

    std::vector<Ref<Image>> dots;
    int dotInx = 0;
    float time = 0;
};

} // namespace dewdrop
