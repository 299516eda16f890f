#pragma once

#include "platform/scene/Object.h"

namespace dewdrop {

class Camera;
class GlDevice;

/// What gives way stays on the screen until what follows it is drawn. An object about to be hidden
/// leaves a picture of itself, as it was last drawn, which is drawn over its camera's view for as
/// long as something shown since then waits for its pictures (`HeldUntilLoaded`): a panel that
/// closes as another opens, or as a loading screen comes up, leaves no bare frame between the two.
/// It goes in the first frame in which nothing that came after it waits.
namespace StandIn {

/// Before the object is hidden. Does nothing where nothing is drawn, or for an object that was
/// itself still waiting for its pictures, and so never drawn.
void Leave(const Object& object);

/// Draws what stands in over that camera's view, once the view itself is drawn.
void DrawOver(GlDevice& device, const Camera& camera);
/// After every camera: lets go of what is no longer needed.
void Settle();

/// Whether something stands in now.
bool Any();

} // namespace StandIn

} // namespace dewdrop
