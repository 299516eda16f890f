#pragma once

#include "platform/render/Texture.h"

namespace dewdrop {

/// What one picture cost.
struct DrawStats {
    int drawCalls = 0;
    int quads = 0;
    /// The area of all quads, in screenfuls.
    float overdraw = 0;
};

/// In pixels.
IVec2 ScreenSize();

/// Draws every camera to the host's surface. Nothing happens where there are no graphics.
DrawStats DrawScreen();
/// The same picture as a texture; null where there are no graphics.
TexturePtr CaptureScreen();
/// What the host's surface shows now, the picture last drawn to it, read back; null where there
/// are no graphics.
TexturePtr ReadScreen();
/// Does all of `DrawScreen` but the calls to GL, and needs no graphics: for measuring.
DrawStats RehearseScreen();

} // namespace dewdrop
