#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// Marks the object that carries the game's one audio listener, which rides on the main camera.
class AudioListenerCtrl final : public Component {};

} // namespace dewdrop
