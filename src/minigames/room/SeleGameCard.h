#pragma once

#include "foundation/panels/UIHandler.h"
#include "minigames/room/MiniGameRoom.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class Button;
class UI_SeleMiniGame;

/// One game's card on the selection panel.
class SeleGameCard final : public UIHandler {
public:
    DEW_COMPONENT(UIHandler, miniGameType)

    void Init(Ref<UI_SeleMiniGame> panel);
    void InitLocked(bool locked);

    MiniGameRoom::MiniGameType miniGameType = MiniGameRoom::MiniGameType::none;

private:
    void Enter();
    /// A locked card shakes its head, so that the tap is not lost on the child.
    void ShakeNo();

    Ref<Button> enterBtn;
    Ref<Object> lockTf;
    Ref<UI_SeleMiniGame> seleMiniGame;
    bool isLocked = false;
    Tween pulse;
    Tween shake;
};

} // namespace dewdrop
