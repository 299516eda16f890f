#pragma once

#include "platform/ui/Text.h"

namespace dewdrop {

/// Spreads the letters of its object's text away from where that is aligned.
class TextSpacing final : public TextEffect {
public:
    DEW_COMPONENT(TextEffect, Spacing)

    void ModifyGlyphs(const Text& text, TextLayout& layout) const override;
    void Prepare() override;

    float Spacing = 1;
};

} // namespace dewdrop
