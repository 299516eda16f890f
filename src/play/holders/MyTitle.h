#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "play/holders/MyTitleEnum.h"

#include <optional>

namespace dewdrop {

class Goods;

using GoodsEvent = Event<Ref<Goods>>;
using TransformEvent = Event<Ref<Object>>;

/// Where a holder sends the item that it pushes out.
DEW_ENUM(SetFull, noMove, useGroundLine, useEndPos, toOtherBox, endPosOtherBox)
/// The x range of a surface: its outline's width at the drop, or its whole width.
DEW_ENUM(InVesselXType, nearby, limitInVessel)
/// The depth of an item in a holder that lies under a sorting group.
DEW_ENUM(InVesselZBaseType, baseThisZ, baseChild0Z, child0Z, posY)

/// The settings of a holder: its kind, its capacity and how an item rests on it.
class MyTitle : public Component {
public:
    DEW_COMPONENT(Component, Mytitle, maxCount, pointCount, putInEase, howDoWenSetFull, endPos,
                  ObjInVessel, limitWidth, limitHeight, onlyInclude, zBaseType, getXType,
                  canOverride)

    static constexpr int kUnlimited = -1;

    /// The world positions of the children that mark the resting surface.
    std::vector<Vec2> SurfacePoints() const;

    _MyTitleEnum Mytitle = _MyTitleEnum::rock;
    /// A holder for no items passes each one on at once.
    int maxCount = kUnlimited;
    /// How many of the first children mark the surface: a spot, a line or an outline.
    int pointCount = 0;
    /// `OutBounce` lets an item fall, any other ease slides it, and none leaves it where it is.
    std::optional<Ease> putInEase = Ease::OutBounce;
    SetFull howDoWenSetFull = SetFull::toOtherBox;
    /// In the world.
    Vec3 endPos{0};
    /// The whole item stays over the surface, and not only its origin.
    bool ObjInVessel = true;
    bool limitWidth = false;
    bool limitHeight = false;
    /// Takes only what is let go inside its collider, and nothing that falls from above.
    bool onlyInclude = false;
    InVesselZBaseType zBaseType = InVesselZBaseType::baseThisZ;
    InVesselXType getXType = InVesselXType::limitInVessel;
    /// When full, it makes room by pushing out its oldest item.
    bool canOverride = true;

    /// Not raised for what is in the holder from the start.
    GoodsEvent onChildAdded;
    GoodsEvent onChildRemoved;
    /// Carries the item that was pushed out.
    TransformEvent onVesselFull;
};

} // namespace dewdrop
