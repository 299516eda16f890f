#pragma once

#include "platform/scene/Component.h"
#include "services/promo/data/PromoData.h"

namespace dewdrop {

class Image;

/// A cell of a promo page: an app's icon on the child "icon", and a button that opens its store
/// page whether the icon has come or not.
class PromoItem final : public Component {
public:
    DEW_COMPONENT(Component, eventPrefix)

    /// A new cell under `container`.
    static Ref<PromoItem> Make(Ref<Object> tpl, Ref<Object> container);

    /// Hides the icon of the app before.
    void SetData(PromoItemData entry);
    void AskForIcon();
    void CountAppearance() const;

private:
    void OnTap() const;

    /// Tells the page in the analytics events.
    std::string eventPrefix;

    PromoItemData dataSource;
    Ref<Image> icon;
};

} // namespace dewdrop
