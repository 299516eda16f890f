#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Image;
class RectTransform;

/// The search game's clock: a bar that empties, with a handle riding on its edge.
class ST_TimeProgress final : public Component {
public:
    DEW_COMPONENT(Component, maxSec)

    /// Fills the clock and sets it going.
    void ReStartCD();
    void PauseCd(bool isPause);
    /// Adds time, up to a full clock, or takes some away.
    void AddSeconds(float seconds) { leftSec = std::min(leftSec + seconds, maxSec); }
    void UpdateProgress();

    void Prepare() override;

private:
    Routine CD();

    float maxSec = 30;
    float leftSec = 0;
    Ref<Image> progress;
    Ref<RectTransform> handleRTf;
};

} // namespace dewdrop
