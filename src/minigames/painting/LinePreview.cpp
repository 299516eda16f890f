/*
 * Shows a dragged line as a strip with a marker at each end, and hides it by moving both ends far
 * away, with no object switched off.
 */
#include "minigames/painting/LinePreview.h"

#include "platform/render/LineStrip.h"

namespace dewdrop {
namespace {

constexpr Vec2 kParked{99999};
constexpr float kMarkerScalePerRadius = 0.8f;

} // namespace

void LinePreview::Attach(Ref<LineStrip> strip, const Template& marker, Ref<Object> parent)
{
    previewLine = strip;
    for (Ref<Object>& made : markers) {
        // Markers from an earlier call are kept, so attaching again makes no second pair.
        if (!made)
            made = marker.Instantiate(parent);
    }
    Park();
}

void LinePreview::Move(End end, Vec2 world)
{
    if (previewLine) {
        // Both points must exist before one is set by index.
        previewLine->points.resize(markers.size());
        previewLine->points[end] = world;
    }
    if (markers[end])
        markers[end]->SetPosition(world);
}

void LinePreview::Park()
{
    Move(Start, kParked);
    Move(Finish, kParked);
}

void LinePreview::UpdateLineModePreviewObjects(Color color, float brushRadius)
{
    if (previewLine) {
        previewLine->color = color;
        // The width is the diameter: a radius of 24 gives 48 pixels, turned into world units.
        previewLine->width = 2 * brushRadius / kPixelsPerUnit;
    }
    for (const Ref<Object>& marker : markers) {
        if (!marker)
            continue;
        marker->SetLocalScale(brushRadius * kMarkerScalePerRadius);
        if (const Ref<Renderer> renderer = marker->Get<Renderer>())
            renderer->color = color;
    }
}

} // namespace dewdrop
