#pragma once

#include "services/promo/strips/MoreAppData.h"
#include "services/promo/strips/MoreAppItem.h"

namespace dewdrop {

class BaseAdapter;

/// Icons of the publisher's other apps in strips down the screen's edges, or in holiday mode in one
/// scrolling list. It has its own request, and no cache.
class MoreApp final : public Component {
public:
    /// A fixed number of icons, or as many as fit between two margins.
    DEW_NESTED_ENUM(EAppIconLayout, Default, ConstraitBetweenWidgets)
    DEW_COMPONENT(Component, m_ifShowMoreAppIcon, m_ifShowAdTxt, m_ifChristmas, m_defChristSize,
                  m_christmasLayout, m_ifRightFirst, m_ifShowSubList, m_llayout, m_lborderRange,
                  m_rlayout, m_rborderRange)

    using ServerData = MoreAppData;
    using AppItem = MoreAppItem;

    static bool ifPad();
    /// The screen's size in canvas pixels.
    static Vec2 CurAdaptedScreenSize();
    /// Keeps the holiday list clear of a notch on the right.
    void OnOrientationChanged();

    void Prepare() override;
    void Activate() override;

    bool m_ifShowMoreAppIcon = false; ///< Every icon wears the server's badge.
    bool m_ifShowAdTxt = false;
    bool m_ifChristmas = false;
    Vec2 m_defChristSize{207, 1061};
    EAppIconLayout m_christmasLayout = EAppIconLayout::Default;
    bool m_ifRightFirst = true;
    bool m_ifShowSubList = true;
    // A border range is the top and the bottom margin.
    EAppIconLayout m_llayout = EAppIconLayout::ConstraitBetweenWidgets;
    Vec2 m_lborderRange{0};
    EAppIconLayout m_rlayout = EAppIconLayout::Default;
    Vec2 m_rborderRange{0};

private:
    struct Strip {
        Ref<BaseAdapter> adapter;
        EAppIconLayout layout;
        Vec2 borderRange;
    };

    Routine Load();
    Routine GetServerConfig();
    Routine LoadMoreApp();
    void LoadIcons();
    /// Gives the number of its cells.
    int LoadSingleListData(const Strip& strip, int firstApp);
    void LoadChristmasListData();
    AppItem::Data CellFor(int app, int itemIndex) const;

    Ref<BaseAdapter> ba_l;
    Ref<BaseAdapter> ba_r;
    Ref<BaseAdapter> ba_christmas;
    Ref<Object> christmasList;

    std::optional<ServerData> serverData;
    Sprite MoreAppSprite;
    bool built = false;
};

} // namespace dewdrop
