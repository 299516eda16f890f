#pragma once

#include "play/touch/MyCollButton.h"

namespace dewdrop {

/// Makes its object's UI button, or else its collider, open this app's reviews.
class HighPraiseBtn final : public Component {
public:
    DEW_COMPONENT(Component)

    static void HighPraiseBtnClick();

    void Begin() override;
};

/// The "good rating" button: a collider button that opens this app's reviews.
class HaoPingBtn final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton)

    void Begin() override;
};

} // namespace dewdrop
