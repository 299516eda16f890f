#pragma once

#include "foundation/panels/UIBase.h"
#include "minigames/room/MiniGameRoom.h"

namespace dewdrop {

class SeleGameCard;

/// The panel on which a mini-game is chosen, with one card for each.
class UI_SeleMiniGame final : public UIBase {
public:
    DEW_COMPONENT(UIBase)

    /// The fairy who plays the jump and catch games.
    static FairyType& nowSeleFairyType();

    /// Closes the panel and starts the game, first asking for a fairy if it needs one.
    void EnterMiniGame(MiniGameRoom::MiniGameType type);

    void Init() override;
    void Show(const PanelArgs& args) override;

private:
    std::vector<Ref<SeleGameCard>> gameCards;
};

} // namespace dewdrop
