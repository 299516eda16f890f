#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class PromoItem;
class ScrollView;

/// The scrolling list of the publisher's other apps. A cell asks for its icon when it first comes
/// into view. The cells, the content and the viewport all have their pivots at the top.
class MoreAppsView final : public Component {
public:
    DEW_COMPONENT(Component, tpl, container, sr, emptyHint)

    using AppItem = PromoItem;

    void Begin() override;

private:
    void DoInit();
    void DoCheck();

    Ref<Object> tpl;
    Ref<Object> container;
    Ref<ScrollView> sr;
    /// Shown until there is something to list.
    Ref<Object> emptyHint;

    /// The cells that have not asked yet.
    std::vector<Ref<AppItem>> items;
};

} // namespace dewdrop
