#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Routine.h"

#include <string>

namespace dewdrop {

/// Decodes pictures from outside on the `Worker`, so that no frame waits for one, and brings them
/// down to the size that a cell can show. It hands over at most one a frame, since each then has to
/// reach the graphics card.
class IconDecoder {
public:
    /// Leaves the picture in `icon`, in a later frame; or nothing when the bytes are no picture, or
    /// too large a one for the network. Stopping the routine drops its picture.
    static Routine Decode(std::string bytes, Sprite* icon);
};

} // namespace dewdrop
