#pragma once

#include "platform/scene/Template.h"

#include <array>

namespace dewdrop {

class LineStrip;

/// Shows a straight line while it is being dragged: a strip and a marker at each end. Any of them
/// may be missing.
class LinePreview {
public:
    enum End { Start, Finish };

    void Attach(Ref<LineStrip> strip, const Template& marker, Ref<Object> parent);
    void Move(End end, Vec2 world);
    /// Puts it far out of sight.
    void Park();
    void UpdateLineModePreviewObjects(Color color, float brushRadius);

private:
    Ref<LineStrip> previewLine;
    std::array<Ref<Object>, 2> markers;
};

} // namespace dewdrop
