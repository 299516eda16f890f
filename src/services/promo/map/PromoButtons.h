#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace dewdrop {

/// Makes its object's button open the big map.
class BigMap_Btn final : public Component {
public:
    DEW_COMPONENT(Component, bigMap)

    void Begin() override;

private:
    /// Made on first use, at the top of the scene.
    Template bigMap;
};

/// Makes its object's button open the store page of one of the maker's apps.
class MoreApp_Btn final : public Component {
public:
    DEW_COMPONENT(Component, itemName)

    void Begin() override;

private:
    std::string itemName;
};

} // namespace dewdrop
