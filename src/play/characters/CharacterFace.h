#pragma once

#include "platform/core/Enum.h"

namespace dewdrop {

/// A character's faces, each named like a looping animation of its head: at rest (moren), smiling
/// (xiao), eating (chi), asleep (shuijiao) and made up (huazhuang).
DEW_ENUM(CharacterFace, moren, xiao, chi, shuijiao, huazhuang)

} // namespace dewdrop
