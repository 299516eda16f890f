#pragma once

#include "platform/physics/ColliderPointer.h"
#include "platform/scene/Component.h"

namespace dewdrop {

/// One tile of the big map's background.
class BM_Bg final : public Component {
public:
    DEW_COMPONENT(Component)

    void BecameVisible();
};

/// Something on the big map that answers a tap, but not a press that moved the map.
class MapButton : public Component, public ColliderPointerHandler {
public:
    void ColliderTap() final;

private:
    virtual void Tapped() = 0;
};

/// An app on the big map. One that is out bobs and opens its store page; the others are to come.
class MapItem final : public MapButton {
public:
    DEW_COMPONENT(MapButton, itemName, isDownload)

    void Begin() override;

private:
    void Tapped() override;

    std::string itemName;
    bool isDownload = false;
};

/// The way home from the big map.
class BM_Back final : public MapButton {
public:
    DEW_COMPONENT(MapButton)

private:
    void Tapped() override;
};

/// The big map's "good rating" item, which asks for one.
class BM_HaoPing final : public MapButton {
public:
    DEW_COMPONENT(MapButton)

private:
    void Tapped() override;
};

} // namespace dewdrop
