#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace dewdrop {

DEW_ENUM(ShortHintType, minus1Sec, add3Sec, add1Coin)

/// A little picture that floats up from a tap, and says what that tap won or cost.
class ST_ShortHint final : public Component {
public:
    DEW_COMPONENT(Component, hintDetails)

    struct HintDetail {
        ShortHintType hintType = ShortHintType::minus1Sec;
        Sprite spr;

        DEW_RECORD(hintType, spr)
    };

    /// It goes back to the pool by itself.
    void ShowHint(ShortHintType hintType);

private:
    std::vector<HintDetail> hintDetails;
};

} // namespace dewdrop
