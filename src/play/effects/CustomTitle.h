#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// A tag on an item.
class CustomTitle final : public Component {
public:
    DEW_COMPONENT(Component, thisTitle)

    std::string thisTitle;
};

/// Reports when an item with its tag enters or leaves the holder beside it.
class CustomTitleTarget final : public Component {
public:
    DEW_COMPONENT(Component, thisTitle)

    void Begin() override;

    std::string thisTitle;
    CallBack<bool> isTitleIn;
};

} // namespace dewdrop
