#pragma once

#include "foundation/panels/UIBase.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class SF_CardItem;

/// The fairy picker: a row of the hatched fairies, three in view, and a frame that the arrows move.
/// It tells its opener who was confirmed, or `FairyType::none` when it was closed.
class UI_MiniGameSeleFairyPanel final : public UIBase {
public:
    DEW_COMPONENT(UIBase, cardObj)

    void Init() override;
    void Show(const PanelArgs& args) override;
    /// Destroys the panel, so that each opening starts afresh.
    void Hide() override { object().Destroy(); }

private:
    int CardCount() const { return static_cast<int>(creCardItems.size()); }
    void DealCards();
    /// Where the selected card is, in the frame's parent, once the row has stopped scrolling.
    float SelectedCardX() const;

    void Move(bool isLeft);
    void Bump(bool isLeft);
    void Select(int index);
    /// A fairy tapped on the row is framed, as the arrows would bring her there.
    void OnCardTapped(int index);
    void OnConfirmBtnClick();
    void ClosePanel();

    Template cardObj;
    std::vector<Ref<SF_CardItem>> creCardItems;
    Ref<Object> cardPar;
    Ref<Object> seleTf;
    int nowSeleIndex = 0;
    /// The leftmost card in view.
    int nowShowingIndex = 0;
    float spacingX = 0;
    float firstCardX = 0;
    Tween seleTfMoveXTween, cardParMoveXTween;
    FairyType nowSeleFairyType = FairyType::none;
    CallBack<FairyType> onClosePanel;
};

} // namespace dewdrop
