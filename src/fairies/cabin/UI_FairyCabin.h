#pragma once

#include "foundation/panels/UIBase.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class FC_Sit;

/// The doll's house with a room for every type of fairy. It is built anew at each opening, so it
/// always shows the present state.
class UI_FairyCabin final : public UIBase {
public:
    DEW_COMPONENT(UIBase, fairyObj, lockObj, hintBubbleObj, sits)

    /// The open cabin, if any.
    static Ref<UI_FairyCabin>& instance();
    /// Counts a tap on the fairy or the lock of a seat.
    static void LogSeatTap(FairyType type);

    void Init() override;
    void Show(const PanelArgs& args) override;
    void Hide() override;
    void HideUI();

    Ref<FC_Sit> SeatOf(FairyType type) const;

    /// What the seats make their fairies, locks and bubbles from.
    Template fairyObj, lockObj, hintBubbleObj;
    /// Raised to hide every seat's bubble.
    Event<> onHideCombinHint;

private:
    /// In the order of `FairyType`, from a1.
    std::vector<Ref<FC_Sit>> sits;
    CallBack<> onClosePanel;
};

} // namespace dewdrop
