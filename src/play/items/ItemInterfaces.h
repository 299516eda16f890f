#pragma once

#include "platform/render/WaterLook.h"

#include <optional>

namespace dewdrop {

/// A component that is drawn as one, and so can be sorted among its neighbours.
class ISortingOrder {
public:
    virtual ~ISortingOrder() = default;

    virtual int ThisSortingOrder() const = 0;
    virtual void SetThisSortingOrder(int order) = 0;
};

/// Something that can stand in water.
class IInWaterGoods {
public:
    virtual ~IInWaterGoods() = default;

    /// Covers all that it carries too. Without a look it is dry.
    virtual void SetWaterLook(std::optional<WaterLook> look) = 0;
};

} // namespace dewdrop
