#pragma once

#include "platform/render/DrawScope.h"

namespace dewdrop {

/// Keeps what is on its object and below it from being drawn until the atlas pages that it draws
/// are in GL, and has those brought in ahead of the rest. Something newly shown thus appears whole
/// a frame or two later, and no frame stalls on its pages. It stops waiting after a few frames,
/// and where there are no graphics it never waits. While it waits, the tweens of what it holds
/// stand still, so that a pop-in, a slide or a fade starts from its first value in the frame in
/// which it is first drawn.
class HeldUntilLoaded final : public DrawScope {
public:
    DEW_COMPONENT(DrawScope)

    /// Half a second on the screen: the longest that anything waits for its pictures. Pages come
    /// in on a worker in real time, mostly within a few frames; a wait that runs out draws what is
    /// missing at the cost of a stall.
    static constexpr std::int64_t kMostFramesHeld = 30;

    /// What a child opens with a tap waits no longer than this, so that it shows within a fifth of
    /// a second of the tap, which is seen a frame before.
    static constexpr std::int64_t kMostFramesForATap = 10;

    /// Holds what is on that object and below it, as `Hold` does.
    static Ref<HeldUntilLoaded> HoldOn(Object& object, std::int64_t mostFrames = kMostFramesHeld);

    /// From the next picture on, until the pages are in, or for that many frames at most.
    void Hold(std::int64_t mostFrames = kMostFramesHeld);
    /// Also false once it has waited long enough, drawn or not.
    bool IsHolding() const;
    /// Whether the object is on or below a hold that is holding. Cheap while nothing is held.
    static bool IsHeld(const Object& object);
    /// Whether any hold that began in that frame or later is holding.
    static bool AnyHoldingSince(std::int64_t frame);

    void Adjust(DrawInheritance& inheritance) const override;

private:
    /// The frame in which the hold began, or -1; below that while what it holds is out of view.
    mutable std::int64_t heldSince = -1;
    std::int64_t mostFramesHeld = kMostFramesHeld;
    /// While the pages are being found: the object is then looked at as it would be drawn.
    mutable bool finding = false;
};

} // namespace dewdrop
