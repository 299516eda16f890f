#pragma once

#include "platform/scene/Fields.h"

namespace dewdrop {

/// One level of the search game.
struct LevelDetail {
    /// The pictures in the field.
    int stuffCount = 0;
    /// How many different ones there are, the targets included.
    int stuffTypeCount = 0;
    int needFindCount = 0;
    /// The grid's columns and rows, at least two of each.
    int xCount = 0, yCount = 0;
    float itemScale = 1;

    DEW_RECORD(stuffCount, stuffTypeCount, needFindCount, xCount, yCount, itemScale)
};

} // namespace dewdrop
