/*
 * Registers three component types and takes a renderer's local bounds into the world.
 */
#include "platform/render/Renderer.h"

#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"

namespace dewdrop {

DEW_REGISTER(Renderer)
DEW_REGISTER(SortingGroup)
DEW_REGISTER(SpriteMask)

Rect Renderer::Bounds() const
{
    // An empty rectangle stands in when there are no local bounds.
    return object().ToWorld().Apply(LocalBounds().value_or(Rect{}));
}

} // namespace dewdrop
