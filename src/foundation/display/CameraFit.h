#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// With `isExpand`, zooms its camera out until the design's width fits a narrower screen.
class CamMatchWidth final : public Component {
public:
    DEW_COMPONENT(Component, width, height, isExpand)

    void Prepare() override;

    float width = 1920, height = 1080;
    bool isExpand = false;
};

/// Takes its camera's size as the design's whole height, and shows the design's width on any
/// screen.
class CameraUtil final : public Component {
public:
    DEW_COMPONENT(Component, width, height)

    void Prepare() override;

    float width = 1920, height = 1080;
};

} // namespace dewdrop
