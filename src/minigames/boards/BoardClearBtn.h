#pragma once

#include "play/touch/MyCollButton.h"

namespace dewdrop {

class DrawingBoard;

/// The control that wipes a drawing board.
class BoardClearBtn final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, board)

    void Begin() override;

private:
    void Wipe();

    Ref<DrawingBoard> board;
};

} // namespace dewdrop
