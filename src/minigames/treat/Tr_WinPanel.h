#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Button;

/// The first-aid game's reward. Once it has been paid, a tap anywhere ends the game.
class Tr_WinPanel final : public Component {
public:
    DEW_COMPONENT(Component)

    void Prepare() override;
    void Show();

private:
    void AllowClosing(bool allow);

    Ref<Button> closeBtn;
};

} // namespace dewdrop
